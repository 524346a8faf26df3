#pragma once

#include "services/controller/movement/ability.h"

// What these two do is data of the character's template.
namespace Korvan {

// Downed, and waiting for a team-mate.
class Crawl : public Ability {};

// Applying a health item.
class HealthAbility : public Ability {};

}  // namespace Korvan
