# Shared by ./play and ./check, which source it from the project's root.

# The one line that installs the packages named, for somebody who has to run it as root by hand.
root_install_line() {
  echo "apt-get update && apt-get install -y --no-install-recommends $*"
}

# Tells why the packages cannot be installed from here and what to run as root instead, then fails.
ask_for_root() {
  local why=$1
  shift
  {
    echo "$why"
    echo "Run this as root, then run ./play or ./check again:"
    echo
    echo "    $(root_install_line "$@")"
    echo
  } >&2
  return 1
}

install_missing_packages() {
  local package missing=() as_root=() installed log
  installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n')
  for package in $(grep -v '^#' packages.txt); do
    grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  echo "${#missing[@]} of the Debian packages in packages.txt are missing"
  if ((EUID != 0)); then
    command -v sudo >/dev/null ||
      ask_for_root "Installing them needs root, and there is no sudo here." "${missing[@]}" || return
    if [[ -t 0 ]]; then
      sudo -v || ask_for_root "Installing them needs root, and sudo did not let you act as root." \
        "${missing[@]}" || return
    else
      # Without a terminal sudo can only go on when it needs no password.
      sudo -n true 2>/dev/null ||
        ask_for_root "Installing them needs root, and sudo wants a password but there is no terminal to type it." \
          "${missing[@]}" || return
    fi
    as_root=(sudo)
  fi

  # apt and dpkg say a line for every package: keep them in a log and show only the summary.
  log=$(mktemp -t qelmara-install.XXXXXX.log)
  echo "Updating the package lists"
  if ! "${as_root[@]}" apt-get update -q >"$log" 2>&1; then
    tail -n 20 "$log" >&2
    ask_for_root "apt-get update failed (the whole output is in $log)." "${missing[@]}" || return
  fi
  echo "Downloading and installing them with what they need; this can take a while"
  if ! "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -q -o Dpkg::Use-Pty=0 --no-install-recommends "${missing[@]}" >>"$log" 2>&1; then
    tail -n 20 "$log" >&2
    ask_for_root "apt-get install failed (the whole output is in $log)." "${missing[@]}" || return
  fi
  grep -E '^[0-9]+ upgraded, |^Need to get |^After this operation' "$log" | sed 's/^/    /' || true
  rm -f "$log"
}

# build PRESET FOLDER [TARGET...]
build() {
  local preset=$1 folder=$2
  shift 2
  [[ -f $folder/build.ninja ]] || cmake --preset "$preset"
  ninja -C "$folder" "$@"
}
