#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace qelmara {

// A map cell: x grows to the east and y to the north. On the map z is always 0.
struct Cell {
  int x = 0;
  int y = 0;
  int z = 0;

  friend constexpr bool operator==(Cell, Cell) = default;
  friend constexpr Cell operator+(Cell a, Cell b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend constexpr Cell operator-(Cell a, Cell b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
};

}  // namespace qelmara

template <>
struct std::hash<qelmara::Cell> {
  std::size_t operator()(qelmara::Cell cell) const noexcept {
    const auto part = [](int value, std::size_t prime) { return static_cast<std::uint32_t>(value) * prime; };
    return part(cell.x, 73856093) ^ part(cell.y, 19349663) ^ part(cell.z, 83492791);
  }
};
