#pragma once

#include <array>
#include <vector>

#include "field/characters/character.h"

namespace squeeze {

class CharacterBuildingUI;
class ModelView;
class CharacterOrder;
class NavObstacle;
namespace ui {
class Sprite;
}  // namespace ui

// Every figure but the avatar and the parrot that walks: islanders, customers and passers-by. On the island
// it stands at its home point, fidgets now and then, walks where the story sends it and plays the story's
// actions.
class CharacterNpc : public Character {
 public:
  // Scripted action iAnimation: the "iState" it plays, and for how long.
  struct StateAnimationRow {
    int iState;
    float fSeconds;
  };
  static constexpr std::array<StateAnimationRow, 12> kStateAnimation = {{{7, 8.1f},
                                                                         {8, 3},
                                                                         {9, 6.2f},
                                                                         {50, 4.2f},
                                                                         {7, 5.1f},
                                                                         {21, 1},
                                                                         {22, 2},
                                                                         {11, 0},
                                                                         {7, 5},
                                                                         {0, 6.1f},
                                                                         {4, 7.2f},
                                                                         {20, 5}}};
  // The longest wait before a fidget, standing on the island and waiting in a queue.
  static constexpr float kIdleBound = 14;
  static constexpr float kOrderIdleBound = 6;
  // A passer-by leaves this close to the end of its walk, or after this long on the way.
  static constexpr float kCitizenArrival = 0.5f;
  static constexpr float kCitizenSeconds = 10;

  void DisableUI() override;
  void Enable(bool bEnable) override;
  void MoveEnd() override;
  void MoveActionReset() override { _action = nullptr; }
  void MoveSet(const Vec2& vec2Position, int iDirection) override;
  void Move(Action<Character&> action) override;
  void Position(const Vec2& vec2Position, int iDirection) override;
  void SetPosition(const Vec3& vecPosition) override;
  void PositionY() override;
  void StateAnimation(int iAnimation, Action<> action) override;
  void DisableCollider() override;
  void MoveEndMaingamePause() override;
  void MoveMaingamePlay() override;
  // Walks across a stand's street as a passer-by, and is gone at the far end.
  void SetCitizen(const Vec3& vecTarget) override;
  // Joins a stand's queue: walks to its place, shows its order, and on arrival faces the seller and calls
  // actionWaitCallback once with its attribute.
  void SetCustomer(const Vec3& vecTarget, int iOrder, Action<int> actionWaitCallback, int iAttribute,
                   int iOrder2) override;
  // Moves up the queue; arrives as a new customer does.
  void SetRealign(const Vec3& vecTarget) override;
  // Served: shows how it went and walks off behind the stand, where the queue lets it go.
  void SetResult(const Vec3& vecTarget, SellCustomerManager::E_RESULT eResult) override;
  void SetItem(int iItemID, const Vec3& vecTarget) override;
  // A waiting customer loses patience: it blinks red and a mark shows over it, until it calms down or goes.
  void SetAngry(bool bEnable, float fWaitTime) override;
  void SetCustomerOrderAnim(float fWaitTime) override;
  int GetOrder() override;
  void Focus(bool bFocus) override;
  void SetOrder();
  void SetCharacterAnimatorAction() override;

  // The return to idle at the end of a fidget or an action.
  void SetState();
  void SetStateIdleEtc(int iState);
  // The home return: back onto the home point, unless the agent is off.
  void PositionInit();
  void NavigationEnableTrue();
  const Vec3& GetHomePoint() const { return _vec3FirstPos; }
  // Whether this character has action clips of its own; the others only wait out an action.
  static bool HasStateAnimation(int iCharacterIndex);

  Ref<NavObstacle> _navObstacle;
  Ref<CharacterOrder> _scrCharacterOrder;
  // How a served customer liked it, over its head.
  Ref<ui::Sprite> _imageResult;
  // The body, which the anger blink tints.
  Ref<ModelView> _renderer;
  // Open service buttons hold the fidget.
  bool _bBuildingUI = false;

  // ---- The name tag and the keeper's service row over it (field/services)
  // The avatar has come near: the tag shows the character's name.
  void EnableNameTag();
  void DisableNameTag() override;
  bool IsNameTag() const override { return _bNameTag; }
  void SetIsNameTag(bool bNameTag) { _bNameTag = bNameTag; }
  // Shows the row of a row service one button after another, or runs a direct service at once.
  void EnableBuildingUI(int iBuildingFunctionIndex) override;
  void DisableBuildingUI() override;
  // The tap on the tag or on a button of the row, with the button's option.
  void ButtonBillboardUI(int iOption);
  void EnableBuildingUIDelay();
  void EnableEnd();
  void CollectBuildingUI();
  // The objects over the character; the last is the name tag, and all of them are the row.
  std::vector<Ref<Object>> _listBuildingUI;
  std::vector<Ref<CharacterBuildingUI>> _listCharacterBuildingUI;
  int _iBuildingFunctionIndex = 0;

 private:
  void OnCreated() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDeactivated() override;

  Routine IE_Move();
  // Walks to a world point, as passers-by and customers do.
  void SetMove(const Vec3& vecTarget, float fStoppingDistance);
  Routine IE_StateAnimation(int iAnimation, Action<> action);
  Routine IE_Angry();
  void NavObstacleEnable();
  void FixPosition();
  void SetAgent(bool bOn);
  void SetObstacle(bool bOn);

  Vec3 _vec3FirstPos{};
  int _iAttribute = 0;
  SellCustomerManager::E_RESULT _eResult = SellCustomerManager::E_RESULT::COOL;
  float _fOriSpeed = 1;
  Action<int> _actionWaitCallback;
  bool _bWaitCallback = false;
  RoutineHandle _coAction;
  RoutineHandle _coAngry;
  Ref<Object> _goEffectAngry;
  float _fWaitTime = 0;
};

}  // namespace squeeze
