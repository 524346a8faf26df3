#pragma once

#include <string>

namespace Korvan {

// A fresh self-signed certificate and its key, as PEM files in `folder`, for servers that speak TLS.
struct TestCertificate {
  TestCertificate(const std::string& folder, const std::string& name);

  std::string certificateFile;
  std::string keyFile;
  std::string digest;  // what a client pins
};

}  // namespace Korvan
