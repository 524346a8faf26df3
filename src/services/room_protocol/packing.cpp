/*
 * Writes and reads MessagePack one token at a time, and adds a tighter layout for samples. Write
 * emits a token, after which strings, binary data and extensions append their bytes; Read moves a
 * view past a token and ReadBody past the bytes that belong to it. Vectors and rotations travel as
 * extensions. Malformed input ends in Unpacker::Require, which throws DataError, so a partly
 * filled result must be dropped by whoever catches it.
 */
#include "services/room_protocol/packing.h"

#include <array>
#include <cfloat>
#include <climits>

extern "C" {
#include <mpack.h>
}
#undef bool

namespace Korvan::Rooms {
namespace {

using Token = mpack_token_t;

// Extension types, whose bytes are 32-bit floats, little end first.
constexpr int kVector = 1, kRotation = 2;
// Floats are copied to and from the wire as they lie in memory, which gives the promised byte
// order on such machines alone.
static_assert(std::endian::native == std::endian::little);

// NaN and the infinities become 0, since the reading side refuses them and would reject the whole
// message.
template <class Number>
Number Finite(Number value) {
  return std::isfinite(value) ? value : 0;
}

void Write(std::string& out, const Token& token) {
  mpack_tokbuf_t state;
  mpack_tokbuf_init(&state);
  char buffer[MPACK_MAX_TOKEN_LEN];
  char* end = buffer;
  std::size_t room = sizeof buffer;
  mpack_write(&state, &end, &room, &token);
  out.append(buffer, end);
}

void WriteFloats(std::string& out, int type, std::initializer_list<float> parts) {
  // The length counts bytes, not floats: 12 for a vector and 16 for a rotation.
  Write(out, mpack_pack_ext(type, parts.size() * sizeof(float)));
  for (const float part : parts) {
    const auto bytes = std::bit_cast<std::array<char, sizeof(float)>>(Finite(part));
    out.append(bytes.data(), bytes.size());
  }
}

Token Read(std::string_view& rest) {
  Unpacker::Require(!rest.empty());
  // The state is new for each token. A kept one would expect to deliver a string's body itself as
  // chunks, while here ReadBody takes it.
  mpack_tokbuf_t state;
  mpack_tokbuf_init(&state);
  const char* next = rest.data();
  std::size_t left = rest.size();
  Token token{};
  // A token cut off by the end of the bytes is refused too, as there is no later piece to wait
  // for.
  Unpacker::Require(mpack_read(&state, &next, &left, &token) == MPACK_OK);
  rest = {next, left};
  return token;
}

Token Read(std::string_view& rest, mpack_token_type_t type) {
  const Token token = Read(rest);
  Unpacker::Require(token.type == type);
  return token;
}

std::string_view ReadBody(std::string_view& rest, std::size_t size) {
  Unpacker::Require(size <= rest.size());
  // The old view is handed back and cut to size while `rest` moves on: 2 bytes of "abcd" give "ab"
  // and leave "cd". The result points into the message, so it must not outlive it.
  return std::exchange(rest, rest.substr(size)).substr(0, size);
}

template <std::size_t kCount>
std::array<float, kCount> ReadFloats(std::string_view& rest, const Token& token) {
  std::array<float, kCount> parts{};
  Unpacker::Require(token.length == sizeof parts);
  ReadBody(rest, sizeof parts).copy(reinterpret_cast<char*>(parts.data()), sizeof parts);
  for (const float part : parts) Unpacker::Require(std::isfinite(part));
  return parts;
}

Value ReadExtension(std::string_view& rest, const Token& token) {
  if (token.data.ext_type == kVector) {
    const auto [x, y, z] = ReadFloats<3>(rest, token);
    return Vec3(x, y, z);
  }
  Unpacker::Require(token.data.ext_type == kRotation);
  // The scalar part comes first, as Packer writes it.
  const auto [w, x, y, z] = ReadFloats<4>(rest, token);
  return Quat(w, x, y, z);
}

int IntOf(const Token& token) {
  // Non-negative numbers may come as unsigned tokens, which can exceed an int. A signed token of
  // eight bytes is refused even if its value would fit.
  if (token.type == MPACK_TOKEN_UINT) {
    Unpacker::Require(mpack_unpack_uint(token) <= INT_MAX);
    return static_cast<int>(mpack_unpack_uint(token));
  }
  Unpacker::Require(token.type == MPACK_TOKEN_SINT && token.length <= sizeof(int));
  return static_cast<int>(mpack_unpack_sint(token));
}

// Within the range of a float, which also keeps sums of times finite.
double NumberOf(const Token& token) {
  const double value = mpack_unpack_float(token);
  Unpacker::Require(std::abs(value) <= FLT_MAX);
  return value;
}

}  // namespace

void Packer::Put(bool value) { Write(out, mpack_pack_boolean(value)); }

void Packer::Put(int value) {
  // The library picks too narrow a form for these two.
  if (value != SCHAR_MIN - 1 && value != SHRT_MIN - 1) return Write(out, mpack_pack_sint(value));
  constexpr char kInt32 = '\xd2';
  out += kInt32;
  // MessagePack wants the high byte first: -129 is ffffff7f, so the bytes after the marker are ff
  // ff ff 7f.
  for (const int shift : {24, 16, 8, 0}) out += static_cast<char>(value >> shift);
}

void Packer::Put(double value) { Write(out, mpack_pack_float(Finite(value))); }
void Packer::PutNil() { Write(out, mpack_pack_nil()); }
void Packer::PutArray(std::size_t size) { Write(out, mpack_pack_array(size)); }

void Packer::Put(const std::string& text) {
  Write(out, mpack_pack_str(text.size()));
  out += text;
}

void Packer::PutBytes(std::string_view bytes) {
  Write(out, mpack_pack_bin(bytes.size()));
  out += bytes;
}

void Packer::Put(const Value& value) {
  const auto put = [&]<class T>(const T& held) {
    if constexpr (std::same_as<T, std::monostate>) {
      PutNil();
    } else if constexpr (std::same_as<T, Vec3>) {
      WriteFloats(out, kVector, {held.x, held.y, held.z});
    } else if constexpr (std::same_as<T, Quat>) {
      WriteFloats(out, kRotation, {held.w, held.x, held.y, held.z});
    } else {
      Put(held);
    }
  };
  std::visit(put, value.Held());
}

void Packer::Put(const Properties& table) {
  // A map's size counts pairs, not the keys and values together.
  Write(out, mpack_pack_map(table.size()));
  for (const auto& [key, value] : table) {
    Put(key);
    Put(value);
  }
}

void Unpacker::Require(bool wellFormed) {
  if (!wellFormed) throw DataError("a malformed message");
}

void Unpacker::Take(bool& value) { value = Read(rest, MPACK_TOKEN_BOOLEAN).data.value.lo != 0; }
void Unpacker::Take(int& value) { value = IntOf(Read(rest)); }
void Unpacker::Take(double& value) { value = NumberOf(Read(rest, MPACK_TOKEN_FLOAT)); }
// The inner Read moves `rest` past the header before ReadBody looks at it, because both take it by
// reference.
void Unpacker::Take(std::string& text) { text = ReadBody(rest, Read(rest, MPACK_TOKEN_STR).length); }
std::string_view Unpacker::TakeBytes() { return ReadBody(rest, Read(rest, MPACK_TOKEN_BIN).length); }
std::size_t Unpacker::TakeArray() { return Read(rest, MPACK_TOKEN_ARRAY).length; }

bool Unpacker::SkipNil() {
  // Peeks through a copy, so that a token other than nil is still there for the Take that follows.
  std::string_view after = rest;
  if (Read(after).type != MPACK_TOKEN_NIL) return false;
  rest = after;
  return true;
}

void Unpacker::Take(Properties& table) {
  std::size_t left = Read(rest, MPACK_TOKEN_MAP).length;
  Require(left <= kMostKeys);
  for (; left > 0; --left) {
    const auto key = Take<std::string>();
    // A repeated key uses up one of the count, and its last value wins.
    Take(table[key]);
  }
}

Value Unpacker::TakeValue(int depth) {
  const Token token = Read(rest);
  switch (token.type) {
    case MPACK_TOKEN_NIL: return {};
    case MPACK_TOKEN_BOOLEAN: return token.data.value.lo != 0;
    // NumberOf has bounded the value, so narrowing can't overflow to infinity.
    case MPACK_TOKEN_FLOAT: return static_cast<float>(NumberOf(token));
    case MPACK_TOKEN_STR: return ReadBody(rest, token.length);
    case MPACK_TOKEN_EXT: return ReadExtension(rest, token);
    case MPACK_TOKEN_ARRAY: {
      // The outermost list is at depth 0, so eight may nest and a ninth is refused. This bounds
      // the recursion on the stack.
      Require(depth < kDeepest);
      // Nothing is reserved for the claimed length. A false one fails in Read as soon as the bytes
      // run out.
      Value::List list;
      while (list.size() < token.length) list.push_back(TakeValue(depth + 1));
      return list;
    }
    // Maps and binary data land here as well, and IntOf refuses them.
    default: return IntOf(token);
  }
}

void PutVarint(std::string& out, std::uint32_t value) {
  // The high bit says that more follows. 300 gives 0xac, its low seven bits with that mark, and
  // then 0x02.
  for (; value >= 0x80; value >>= 7) out.push_back(static_cast<char>(value | 0x80));
  out.push_back(static_cast<char>(value));
}

void PutSignedVarint(std::string& out, std::int32_t value) {
  const auto bits = static_cast<std::uint32_t>(value);
  // Folds the sign into the lowest bit: 0, -1, 1, -2 become 0, 1, 2, 3. The shift is done
  // unsigned, so the smallest int is no special case.
  PutVarint(out, bits << 1 ^ (value < 0 ? ~0u : 0u));
}

std::uint32_t TakeVarint(std::string_view& bytes) {
  std::uint32_t value = 0;
  for (int shift = 0;; shift += 7) {
    Unpacker::Require(!bytes.empty() && shift < 32);
    const auto byte = static_cast<std::uint8_t>(bytes.front());
    bytes.remove_prefix(1);
    // The fifth byte has room for four bits only.
    Unpacker::Require(shift < 28 || byte < 0x10);
    // The fifth byte was just held below 0x10, so it carries no mark and the loop ends there at
    // the latest.
    value |= std::uint32_t{byte & 0x7fu} << shift;
    if (byte < 0x80) return value;
  }
}

std::int32_t TakeSignedVarint(std::string_view& bytes) {
  const std::uint32_t folded = TakeVarint(bytes);
  // Undoes the fold: 3 halves to 1, and its odd bit flips that to -2.
  return static_cast<std::int32_t>(folded >> 1 ^ (folded & 1 ? ~0u : 0u));
}

void PutSample(std::string& samples, int idStep, std::string_view state) {
  // The caller passes the difference, not the id: views 1001 and 1003 are written as 1001 and 2.
  PutSignedVarint(samples, idStep);
  PutVarint(samples, static_cast<std::uint32_t>(state.size()));
  samples.append(state);
}

std::pair<int, std::string_view> TakeSample(std::string_view& samples, int lastId) {
  // Wraps rather than overflows, whatever a peer sent.
  const auto id = static_cast<int>(static_cast<std::uint32_t>(lastId) +
                                   static_cast<std::uint32_t>(TakeSignedVarint(samples)));
  const std::uint32_t size = TakeVarint(samples);
  // Needed before substr, which would quietly shorten a sample that claims too much.
  Unpacker::Require(size <= samples.size());
  const std::string_view state = samples.substr(0, size);
  samples.remove_prefix(size);
  return {id, state};
}

}  // namespace Korvan::Rooms
