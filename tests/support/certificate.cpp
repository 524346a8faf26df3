/*
 * Makes an elliptic-curve key and a certificate signed with it, writes both as PEM files and keeps
 * the digest. When Require throws, the Owned pointers free what was made so far.
 */
#include "support/certificate.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <cstdio>
#include <memory>
#include <stdexcept>

#include "services/settings/secrets.h"

namespace Korvan {
namespace {

template <class T, void (*Free)(T*)>
using Owned = std::unique_ptr<T, decltype([](T* held) { Free(held); })>;

void Require(bool done, const char* what) {
  if (!done) throw std::runtime_error(std::string("a test certificate failed: ") + what);
}

void WritePem(const std::string& path, const auto& write) {
  // Closed on leaving, so the text is flushed before the constructor goes on.
  const Owned<FILE, [](FILE* file) { std::fclose(file); }> file(std::fopen(path.c_str(), "w"));
  Require(file != nullptr, "open a file");
  Require(write(file.get()) == 1, "write a file");
}

}  // namespace

TestCertificate::TestCertificate(const std::string& folder, const std::string& name)
    : certificateFile(folder + "/" + name + ".crt"), keyFile(folder + "/" + name + ".key") {
  const Owned<EVP_PKEY, EVP_PKEY_free> key(EVP_EC_gen("P-256"));
  Require(key != nullptr, "make a key");
  const Owned<X509, X509_free> certificate(X509_new());
  // The field counts from zero, so 2 means version 3.
  X509_set_version(certificate.get(), 2);
  ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), 1);
  // Valid from a minute ago, which allows for clocks that differ a little, until a day from now.
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 24 * 3600);
  // Points into the certificate, which keeps ownership.
  X509_NAME* subject = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"),
                             -1, -1, 0);
  X509_set_issuer_name(certificate.get(), subject);
  X509_set_pubkey(certificate.get(), key.get());
  // Signing follows the setting of the fields, as the signature covers them. It returns the
  // signature's length, so success is above 0 and not equal to 1.
  Require(X509_sign(certificate.get(), key.get(), EVP_sha256()) > 0, "sign");

  WritePem(certificateFile, [&](FILE* file) { return PEM_write_X509(file, certificate.get()); });
  WritePem(keyFile, [&](FILE* file) {
    // No cipher and no password, so a server can load the key unattended.
    return PEM_write_PrivateKey(file, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
  });
  digest = CertificateDigest(certificate.get());
}

}  // namespace Korvan
