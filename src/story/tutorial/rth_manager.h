#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace squeeze {

namespace ui {
class Label;
class Sprite;
}  // namespace ui

// The hint keys, in the order of the rows of the hint table.
struct RTHDefine {
  static const std::array<std::string_view, 21> _dicRTH;
  // The row of the key, or -1.
  static int GetRthIndex(std::string_view key);
};

// The hint box: a framed text with a pointing arrow, which pops in and waits for a touch.
class RTHBOX : public Component {
 public:
  static constexpr float kEnableEndDelay = 0.01f;
  static constexpr float kArrowWait = 0.5f;

  Ref<ui::Sprite> _uiSprRthBox;
  Ref<ui::Label> _uiLabelRthBox;
  std::vector<Ref<ui::Sprite>> _uiSprArrow;
  Ref<Object> _goPopup;
  Ref<Object> _transTarget;
  Vec3 _vec3ArrowRot{0};
  Vec3 _vec3ArrowPos{0};
  Vec3 _vec3ArrowSize{0};
  int _iArrowNum = 0;
  bool _bClickEnable = false;

  void SetLocalPos(Vec3 vecPosition);
  void SetLabel(const std::string& strText);
  // A fixed arrow: where it sits, how it is turned and how big it is.
  void SetArrow(int iArrow, Vec3 vecPosition, Vec3 vecRotation, Vec3 vecSize);
  // An arrow that points at the target from above.
  void SetArrow(int iArrow, Ref<Object> target, Vec3 vecRotation);
  void Enable();
  void EnableEnd();
  void ArrowEnable();
  // A tap on the box or the back key.
  void Touch();

 private:
  void OnLateUpdate() override;
  Routine IEArrowEnable();
};

// The touch hints: a queue of hint scripts that the selling games raise the first time the player meets a
// feature, the texts of the hint boxes, and the one box on screen.
class RTHManager : public Component {
 public:
  static inline Ref<RTHManager> _this;
  static constexpr float kRetouchSeconds = 0.3f;

  struct RTHDATA {
    std::string ScriptIndexName;
    int ArrowNum = 0;
    Vec3 ArrowPos{0}, ArrowRot{0}, ArrowSizeY{0}, TextPos{0};
    std::string Text;
    bool Default = true;
  };
  struct RTHINDEX {
    int _iScriptIndex = 0;
    int _iSceneIndex = -1;
    Ref<Object> _transArrow;
  };

  // Builds the box under the object given.
  std::function<RTHBOX&(Object&)> _goRTHBox;
  std::vector<RTHDATA> _RTHData;
  Ref<Object> _go;
  Action<> _action;
  bool _bRetouch = false;
  std::optional<std::vector<RTHINDEX>> _listRTH;

  void SetRTH(int iScriptIndex, int iSceneIndex, Ref<Object> transArrow = nullptr);
  const std::optional<std::vector<RTHINDEX>>& GetRTHList() const { return _listRTH; }
  void PlayRTH();
  void SetRTHBox(const std::string& strKey, Action<> action);
  // The box was touched; true when the touch was taken.
  bool TouchBox();
  void ResetRTH();
  void DestroyRTHBox();
  void RemoveRTHList();
  void DoTouch() { _bRetouch = false; }
  void LoadJson();

  // "<y>" and "</y>" become the highlight colour, and the whole text white.
  static std::string ConvertText(std::string_view text);

 private:
  void OnCreated() override;
  void OnDestroyed() override;
  // The stand game that the hints held: its ready panel, or its play again.
  void ResumeStand();
};

// The manager with its box, on a canvas of its own over the stands; it lives across scenes.
RTHManager& AddRTHManager(Object& parent);

}  // namespace squeeze
