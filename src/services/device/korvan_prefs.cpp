/*
 * Keeps single values in the preferences in sealed form. Set passes a value through Seal and Crypt
 * and stores the Base64 text; Get goes the opposite way, but only when the stored text differs
 * from the one last opened or written. Each key has one Entry, which lives as long as the process
 * and holds the opened value. All entries share a key made from one stored salt, and an entry that
 * can't be opened is logged and reads as null.
 */
#include "services/device/korvan_prefs.h"

#include <openssl/evp.h>
#include <openssl/sha.h>

#include <array>
#include <map>
#include <memory>
#include <variant>

#include "engine/core/log.h"
#include "services/device/base64.h"
#include "services/device/preferences.h"
#include "services/device/protected.h"
#include "services/settings/secrets.h"

namespace Korvan::KorvanPrefs {
namespace {

// An entry is Base64 of nonce, tag and the value's JSON under AES-GCM. Its name is authenticated too, so that
// one entry can't be pasted over another.
constexpr std::string_view kSaltKey = "~";
constexpr int kNonceBytes = 12;
constexpr int kTagBytes = 16;

unsigned char* Bytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

enum Direction { kOpen = 0, kSeal = 1 };

// Transforms what follows nonce and tag in place, and writes or checks the tag.
bool Crypt(Direction direction, std::string name, std::string& box) {
  std::string salt = Preferences::GetString(kSaltKey);
  std::array<unsigned char, SHA256_DIGEST_LENGTH> key{};
  // The key is the hash of the salt, so entries sealed under one salt can't be opened once the
  // salt is lost or replaced.
  SHA256(Bytes(salt), salt.size(), key.data());

  const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> owned(EVP_CIPHER_CTX_new(),
                                                                         EVP_CIPHER_CTX_free);
  EVP_CIPHER_CTX* cipher = owned.get();
  unsigned char* tag = Bytes(box) + kNonceBytes;
  unsigned char* body = tag + kTagBytes;
  // A box of 30 bytes has 12 of nonce, 16 of tag and a body of 2. Callers must pass at least 28,
  // or the size would be negative.
  const int size = static_cast<int>(box.size()) - kNonceBytes - kTagBytes;
  int written = 0;
  // The chain stops at the first failure, and its order is fixed. The name goes in before the
  // body, with no output, as data that is only authenticated. Opening needs the tag before the
  // final step, which checks it; sealing can read the tag only after that step. When opening fails
  // the body may already have been overwritten, so the box must not be used after a false result.
  return EVP_CipherInit_ex(cipher, EVP_aes_256_gcm(), nullptr, key.data(), Bytes(box), direction) &&
         EVP_CipherUpdate(cipher, nullptr, &written, Bytes(name), static_cast<int>(name.size())) &&
         EVP_CipherUpdate(cipher, body, &written, body, size) &&
         (direction == kSeal || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_SET_TAG, kTagBytes, tag)) &&
         EVP_CipherFinal_ex(cipher, body + size, &written) &&
         (direction == kOpen || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_GET_TAG, kTagBytes, tag));
}

std::string Seal(const std::string& name, const Json& value) {
  // Made only when there is none, because a new salt would shut all earlier entries.
  if (!Preferences::Has(kSaltKey)) Preferences::SetString(kSaltKey, RandomHex(16));
  // The nonce is made anew for each seal, since GCM needs a different one each time under the same
  // key. The zeros hold the tag's place until Crypt fills it in.
  std::string box = RandomHex(kNonceBytes / 2) + std::string(kTagBytes, '\0') + value.Dump();
  if (!Crypt(kSeal, name, box)) throw std::runtime_error("AES-GCM is not available");
  return Base64::Encode(box);
}

// Throws DataError.
Json Open(const std::string& name, std::string_view sealed) {
  std::string box = Base64::Decode(sealed).value_or("");
  // Text that is not Base64 has become an empty box and fails the size test, which must come
  // before Crypt. At least one byte of JSON is required: 28 bytes are refused, 29 go on.
  if (box.size() <= kNonceBytes + kTagBytes || !Crypt(kOpen, name, box))
    throw DataError("its seal is broken");
  return Json::Parse(std::string_view(box).substr(kNonceBytes + kTagBytes));
}

// What an entry was last found to hold. Labels read their amounts every frame, which must not decrypt.
class Entry {
 public:
  explicit Entry(std::string_view key) : name(std::string(kSaltKey) + std::string(key)) {}

  Json Get() {
    const auto* stored = std::get_if<std::string>(Preferences::Find(name));
    if (!stored) return {};
    // Compared with the store at each read, so an entry that was changed there directly is
    // noticed.
    if (*stored != sealed) Reopen(*stored);
    return std::visit([](const auto& held) { return Reveal(held); }, value);
  }

  void Set(const Json& scalar) {
    // The opened value may stay behind, as Get looks in the store first and gives null for a
    // missing entry.
    if (scalar.IsNull()) return Preferences::Remove(name);
    // An unchanged value is neither sealed nor written again.
    if (Get() == scalar) return;
    Remember(scalar);
    sealed = Seal(name, scalar);
    Preferences::SetString(name, sealed);
  }

 private:
  static Json Reveal(std::monostate) { return {}; }
  static Json Reveal(const auto& held) { return held.Get(); }

  void Reopen(const std::string& stored) {
    // Noted before the attempt, so a broken entry is logged once and not at each read: the next
    // Get finds the same text and returns the null set here.
    sealed = stored;
    value = {};
    try {
      Remember(Open(name, sealed));
    } catch (const DataError& error) {
      Log::Error("The stored value \"{}\" was tampered with and is ignored: {}", name.substr(1),
                 error.what());
    }
  }

  void Remember(const Json& scalar) {
    switch (scalar.GetKind()) {
      // Integers are held apart from fractions, since a double would round those beyond 2^53.
      case Json::Kind::Int: value.emplace<Protected<std::int64_t>>(scalar.AsInt()); break;
      case Json::Kind::Float: value.emplace<Protected<double>>(scalar.AsDouble()); break;
      default: value.emplace<Protected<std::string>>(scalar.AsString());
    }
  }

  std::string name;
  std::string sealed;
  std::variant<std::monostate, Protected<std::int64_t>, Protected<double>, Protected<std::string>> value;
};

Entry& EntryOf(std::string_view key) {
  static std::map<std::string, Entry, std::less<>> entries;
  const auto found = entries.find(key);
  // A map's elements stay where they are when others are added, so the reference remains good.
  return found != entries.end() ? found->second : entries.emplace(key, Entry(key)).first->second;
}

}  // namespace

Json Get(std::string_view key) { return EntryOf(key).Get(); }

void Set(std::string_view key, const Json& scalar) { EntryOf(key).Set(scalar); }

}  // namespace Korvan::KorvanPrefs
