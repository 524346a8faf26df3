#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace Korvan {

class Button;
class Image;
class InputField;
class Text;

// The three reasons on a chat row or a player row. The popup is moved out of its row while it shows, so that
// the list does not clip it.
class BanReportPopup : public Component {
 public:
  static void Describe(Type<BanReportPopup>& type);

  void SetDatas(const std::string& name, const std::string& idnumber, const std::string& reportedMessage,
                Color color);
  void SetDatas(const std::string& name, const std::string& idnumber, Color color) {
    SetDatas(name, idnumber, "", color);
  }
  void SetShowingArea();
  void CloseShowingArea();
  void OpenReport(const std::string& reportType, const std::string& shownReason);

  void Wake() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  Ref<Text> playerName;
  std::string playerIdnumber, message;
  Ref<Button> badBehavior, cheating, gameSabotage;
  Ref<Image> playerNameBg;
  Ref<Object> Panel, ShowingArea;
  bool isPlayerList = false;
};

// The scene's one confirmation of a report, and the id that the server gives it.
class ReportController : public Component {
 public:
  static void Describe(Type<ReportController>& type);
  static Ref<ReportController> Instance();

  void OpenReport(const std::string& name, const std::string& idnumber, const std::string& reportedMessage,
                  const std::string& reportType, const std::string& shownReason);
  void SendReport();
  void ResetValues();
  void ContentReset();
  void ReportPopupReset();

  void Start() override;

 private:
  void ShowResult(bool reported, const std::string& reportId, const std::string& name);

  static inline Ref<ReportController> instance;

  Ref<Text> playerName, description, ReportId, ReportText;
  Ref<InputField> inputText;
  Ref<Object> content, reportPopup;
  // Shown only with an id.
  Ref<Object> reportIdRow;
  std::string idnumber, message, reportType, reportText;
};

}  // namespace Korvan
