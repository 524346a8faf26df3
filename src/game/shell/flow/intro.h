#pragma once

#include "engine/core/component.h"

namespace Korvan {

class MoviePlayer;
class RawImage;

// Plays the intro clip once in a run, and then leads to the menu.
class Intro : public Component {
 public:
  static void Describe(Type<Intro>& type);

  void Play();

  void Wake() override;

  static inline bool alreadyWatched = false;

 private:
  Routine PlayClip();
  void Finish();

  Ref<MoviePlayer> videoPlayer;
  Ref<RawImage> image;
  // Hides the clip's first `imageCloseTime` seconds.
  Ref<Object> blackImage;
  float imageCloseTime = 1;
  Event<> introFinished;
};

}  // namespace Korvan
