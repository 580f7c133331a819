#pragma once

#include <optional>
#include <string>

namespace qelmara {

// Why a command would be refused, worded for the player; empty when it may go ahead. A command's query returns one:
// the command asks it first and refuses with its text (`Refuse`), and a screen asks the same query to grey a button
// or to explain, so that the rule and its wording live in one place. An empty text refuses without a word.
using Refusal = std::optional<std::string>;

}  // namespace qelmara
