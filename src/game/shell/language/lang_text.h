#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

namespace Korvan {

class Text;

// Translates the text on its object whenever it is enabled. Authored texts don't need one, and code that sets
// a text does best to call Tr.
class LangText : public Component {
 public:
  static void Describe(Type<LangText>& type);

  void Translate();

  void OnEnable() override { Translate(); }

  bool ignore = false;
  // Keeps to the first text it sees, so it must be off where code changes the text.
  bool checkForCache = true;

 private:
  std::string cachedEng;
};

// Gives every text below it a LangText.
class ForceCleanToMemory : public Component {
 public:
  static void Describe(Type<ForceCleanToMemory>& type);

  void UpdateAllTexts();

  void OnEnable() override;

 private:
  std::vector<Ref<Text>> texts;
};

// In the listed languages, stops the text on its object from shrinking to fit.
class BestFitControl : public Component {
 public:
  static void Describe(Type<BestFitControl>& type);

  void OnEnable() override;

 private:
  std::vector<int> languageIndex;
};

}  // namespace Korvan
