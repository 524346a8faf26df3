/*
 * Hands the stored quality level and frame rate to the graphics engine, and flushes the
 * preferences on request.
 */
#include "game/backend/data/local_database.h"

#include "engine/render/graphics.h"
#include "services/device/preferences.h"

namespace Korvan::LocalDatabase {

void ApplyQualityLevel() { Graphics::SetQualityLevel(QualityLevel); }

void ApplyFrameRate() { Graphics::SetTargetFrameRate(FrameRate); }

void Save() { Preferences::Flush(); }

}  // namespace Korvan::LocalDatabase
