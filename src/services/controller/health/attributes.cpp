/*
 * Keeps an attribute's value between 0 and its maximum and tells listeners after each setting.
 */
#include "services/controller/health/attributes.h"

#include <algorithm>

namespace Korvan {

void Attribute::Describe(Type<Attribute>& type) {
  type.Field("max", &Attribute::max).Field("value", &Attribute::start);
}

void Attribute::SetValue(float wanted) {
  // Written so that NaN also becomes 0.
  value = wanted > 0 ? std::min(wanted, max) : 0;
  updated();
}

void Attribute::SetMax(float wanted) {
  max = wanted > 0 ? wanted : 0;
  // Clamps again: 100 under a new maximum of 50 becomes 50.
  SetValue(value);
}

void AttributeManager::Describe(Type<AttributeManager>& type) {
  type.Field("attributes", &AttributeManager::attributes);
}

}  // namespace Korvan
