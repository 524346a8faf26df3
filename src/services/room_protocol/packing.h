#pragma once

#include <optional>
#include <utility>

#include "services/room_protocol/value.h"

// Records as MessagePack. A record is the array of the fields that its KORVAN_WIRE lists.
namespace Korvan::Rooms {

// Bytes that are no text.
struct Blob {
  std::string bytes;
};

// Appends to a string. A number that is not finite is written as 0.
class Packer {
 public:
  explicit Packer(std::string& out) : out(out) {}

  void Put(bool value);
  void Put(int value);
  void Put(double value);
  void Put(const std::string& text);
  void Put(const Blob& blob) { PutBytes(blob.bytes); }
  void Put(const Value& value);
  void Put(const Properties& table);
  void PutBytes(std::string_view bytes);

  template <class E>
    requires std::is_enum_v<E>
  void Put(E value) {
    Put(static_cast<int>(value));
  }
  template <class T>
  void Put(const std::optional<T>& value) {
    value ? Put(*value) : PutNil();
  }
  template <class T>
  void Put(const std::vector<T>& values) {
    PutArray(values.size());
    for (const T& value : values) Put(value);
  }
  template <class Record>
    requires requires(const Record record) { record.Wire(); }
  void Put(const Record& record) {
    PutArray(std::tuple_size_v<decltype(record.Wire())>);
    std::apply([&](const auto&... fields) { (Put(fields), ...); }, record.Wire());
  }

 private:
  void PutNil();
  void PutArray(std::size_t size);

  std::string& out;
};

// Reads what a stranger may have written: anything unexpected throws DataError, and nothing is allocated for
// bytes that are not there.
class Unpacker {
 public:
  static constexpr int kDeepest = 8;
  static constexpr std::size_t kMostKeys = 256;

  explicit Unpacker(std::string_view bytes) : rest(bytes) {}
  bool AtEnd() const { return rest.empty(); }

  void Take(bool& value);
  void Take(int& value);
  void Take(double& value);
  void Take(std::string& text);
  void Take(Blob& blob) { blob.bytes = TakeBytes(); }
  void Take(Value& value) { value = TakeValue(0); }
  void Take(Properties& table);
  std::string_view TakeBytes();

  template <class T>
  T Take() {
    T value{};
    Take(value);
    return value;
  }
  // The enumeration needs its KORVAN_ENUM.
  template <class E>
    requires std::is_enum_v<E>
  void Take(E& value) {
    value = static_cast<E>(Take<int>());
    Require(!EnumName(value).empty());
  }
  template <class T>
  void Take(std::optional<T>& value) {
    if (!SkipNil()) value = Take<T>();
  }
  template <class T>
  void Take(std::vector<T>& values) {
    for (std::size_t left = TakeArray(); left > 0; --left) values.push_back(Take<T>());
  }
  template <class Record>
    requires requires(Record record) { record.Wire(); }
  void Take(Record& record) {
    Require(TakeArray() == std::tuple_size_v<decltype(record.Wire())>);
    std::apply([&](auto&... fields) { (Take(fields), ...); }, record.Wire());
  }

  static void Require(bool wellFormed);

 private:
  bool SkipNil();
  std::size_t TakeArray();
  Value TakeValue(int depth);

  std::string_view rest;
};

// Our own tight layouts inside a blob, for what travels many times a second: numbers of seven bits a byte,
// low first, and signed ones folded so that small magnitudes stay short.
void PutVarint(std::string& out, std::uint32_t value);
void PutSignedVarint(std::string& out, std::int32_t value);
// These move past what they read, and throw DataError at the end or beyond 32 bits.
std::uint32_t TakeVarint(std::string_view& bytes);
std::int32_t TakeSignedVarint(std::string_view& bytes);

// A stream's samples, one after another: the step from the view id before (from 0 for the first) as a signed
// varint, the size of the bytes as a varint, and the bytes.
void PutSample(std::string& samples, int idStep, std::string_view state);
// Moves past one sample, given the view id of the one before: its view id and its bytes.
std::pair<int, std::string_view> TakeSample(std::string_view& samples, int lastId);
// Calls `each(id, state)` in order; throws DataError at the first malformed sample.
template <class Each>
void ForEachSample(std::string_view samples, Each&& each) {
  for (int id = 0; !samples.empty();) {
    const auto [next, state] = TakeSample(samples, id);
    id = next;
    each(id, state);
  }
}

template <class T>
std::string Pack(const T& value) {
  std::string bytes;
  Packer(bytes).Put(value);
  return bytes;
}

}  // namespace Korvan::Rooms
