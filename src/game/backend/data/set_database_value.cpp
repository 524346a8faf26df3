/*
 * Offers the store to components by name: Describe registers the fields and operations, which
 * write either the accepted policy or a raw preference under PrefsKey. The raw writes go straight
 * to Preferences, past the rules of the stored fields, and no operation flushes.
 */
#include "game/backend/data/set_database_value.h"

#include "game/backend/data/saved/settings.h"
#include "services/device/preferences.h"

namespace Korvan {

void SetDatabaseValue::Describe(Type<SetDatabaseValue>& type) {
  type.Field("PrefsKey", &SetDatabaseValue::PrefsKey).Field("privacyPanel", &SetDatabaseValue::privacyPanel);
  type.Operation("CheckPrivacy", &SetDatabaseValue::CheckPrivacy)
      .Operation("SetPrivacy", &SetDatabaseValue::SetPrivacy)
      .Operation("SetInt", &SetDatabaseValue::SetInt)
      .Operation("SetFloat", &SetDatabaseValue::SetFloat)
      .Operation("SetString", &SetDatabaseValue::SetString);
}

// The panel changes only here, so after SetPrivacy it stays as it is until this runs again.
void SetDatabaseValue::CheckPrivacy() { privacyPanel->SetActive(!Database::IsPrivacyPolicyAccepted); }

void SetDatabaseValue::SetPrivacy() { Database::IsPrivacyPolicyAccepted = true; }

void SetDatabaseValue::SetInt(int value) { Preferences::SetInt(PrefsKey, value); }

void SetDatabaseValue::SetFloat(float value) { Preferences::SetFloat(PrefsKey, value); }

void SetDatabaseValue::SetString(const std::string& value) { Preferences::SetString(PrefsKey, value); }

}  // namespace Korvan
