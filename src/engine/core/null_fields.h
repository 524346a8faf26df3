#pragma once

namespace Korvan {

// While one lives, ToJson on this thread leaves out the fields of records that are null. The nulls of lists
// and maps are data, and stay.
class OmitNullFields {
 public:
  OmitNullFields() { ++scopes; }
  OmitNullFields(const OmitNullFields&) = delete;
  ~OmitNullFields() { --scopes; }

  static bool Active() { return scopes > 0; }

 private:
  static inline thread_local int scopes = 0;
};

}  // namespace Korvan
