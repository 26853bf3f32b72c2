// Domino tiles and their 3D models, shared by the domino table and the
// screens that lay tiles out (the block challenge).
//
// A tile code is 10 * a + b with 0 <= a <= b <= 6 (28 tiles: 0 .. 6, 11 .. 16,
// 22 .. 66); -1 is a tile shown face down. Taking the 28 codes in ascending
// order, the n-th (from 0) has the model 10023 + n; the face-down tile has
// 10022.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace hall::domino {

inline constexpr std::int64_t kFaceDownTile = -1;
inline constexpr std::int64_t kFaceDownModel = 10022;
inline constexpr std::int64_t kFirstTileModel = 10023;

struct TileModel {
  std::int64_t code, model;
};

// The 28 face-up tiles in ascending code order, then the face-down tile.
constexpr std::array<TileModel, 29> make_tile_models() {
  std::array<TileModel, 29> out{};
  std::size_t n = 0;
  for (std::int64_t a = 0; a <= 6; ++a)
    for (std::int64_t b = a; b <= 6; ++b, ++n) out[n] = {10 * a + b, kFirstTileModel + static_cast<std::int64_t>(n)};
  out[n] = {kFaceDownTile, kFaceDownModel};
  return out;
}
inline constexpr auto kTileModels = make_tile_models();

// The model of a tile code; nothing for a code that is no tile.
constexpr std::optional<std::int64_t> tile_model(std::optional<std::int64_t> code) {
  if (!code) return std::nullopt;
  for (const TileModel& t : kTileModels)
    if (t.code == *code) return t.model;
  return std::nullopt;
}

static_assert(tile_model(0) == 10023 && tile_model(6) == 10029 && tile_model(11) == 10030 &&
              tile_model(66) == 10050 && tile_model(-1) == 10022 && !tile_model(7) && !tile_model(10));

}  // namespace hall::domino
