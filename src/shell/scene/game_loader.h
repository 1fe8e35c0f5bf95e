#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"

namespace squeeze {

class MainGame;

// Switches the island between the field and a stand game: it makes the stand from its template (0 the juice
// stand, 1 the waffle stand), hands it the sell point and its customers, and hides the field; at the end it
// books the result, removes the stand and gives the field back. It also makes the stands of the lessons, and
// passes the lessons' commands to the stand that registered for them.
class GameLoader : public Component {
 public:
  static constexpr int kJuice = 0, kWaffle = 1;
  static constexpr int kMaxCustomerCount = 5;
  static constexpr int kWaffleLessonScript = 2310;
  static constexpr int kLowHpHint = 1370, kLowHp = 65;
  // The cash-shop offers that a stand's popularity opens, once each, with the item that each puts in the
  // item shop. The rising star's offer opens only below the juice star's popularity.
  struct PopularityOffer {
    int iPopularity, iProduct, iItem;
  };
  static constexpr PopularityOffer kJuiceStarOffer{400, 109011, 107026001};
  static constexpr PopularityOffer kRisingStarOffer{150, 109012, 107025001};
  static constexpr PopularityOffer kWaffleStarOffer{250, 109013, 107027001};

  static inline Ref<GameLoader> _this;

  // ---- Stand games
  // Refused while a main-menu screen is open, and with no HP left (with a toast).
  void Enable(int iGameIndex, int iSellPointIndex);
  void Disable();
  // True while a stand object exists.
  bool IsLoad() const { return static_cast<bool>(_goGame); }
  // A stand game is loaded on the island, for those who only ask.
  static bool Loaded() { return _this && _this->IsLoad(); }
  int GetGameIndex() const { return _iGameIndex; }
  void SetTutorial(bool bTuto) { _bTutorial = bTuto; }

  // ---- Lessons. A stand's lesson registers its handlers as it starts; the last registration wins.
  void Callback(Action<int, bool> reactKey, Action<int, Action<>, Action<bool>> setting,
                Action<int, Action<>> check, Action<int, bool> screenEffect);
  // Makes a juice stand for its lesson and hands it the setting once it has registered.
  void TutorialSetting(int iCommand, Action<> actionStart, Action<bool> actionEnd);
  void TutorialSettingWaffle(int iCommand, Action<> actionStart);
  void TutorialReactKey(int iCommand, bool bOnOff, Action<> action);
  void TutorialScreenEffect(int iCommand, bool bOnOff, Action<> action);
  void TutorialCheck(int iCommand, Action<> action);

  std::vector<Template> _listGame;
  Ref<Object> _goGame;
  Ref<MainGame> _scrMainGame;
  int _iGameIndex = -1;
  int _iSellPointIndex = 0;
  // The ending stand game was a lesson.
  bool _bTutorial = false;
  Action<int, bool> _TutorialReactKey;
  Action<int, Action<>, Action<bool>> _TutorialSetting;
  Action<int, Action<>> _TutorialCheck;
  Action<int, bool> _TutorialScreenEffect;
  bool _bCallback = false;

 private:
  void OnCreated() override { _this = this; }

  void IE_Enable();
  Routine IE_TutorialSetting(int iCommand, Action<> actionStart, Action<bool> actionEnd);
  Routine IE_TutorialSettingWaffle();
  // The field's parts that a stand game covers go away once the stand is ready.
  void HideField(int iEffectType, int iEffectVariant);
  // Destroys the stand that is there, with its own clean-up first when asked.
  void RemoveStand(bool bDestroyPrefab);
  MainGame* CreateStand(int iGameIndex);
  Routine WaitForCallback();
  int SellPointCustomers() const;
  // Opens the offers that the stands' popularity has earned.
  void PopularityOffers();
};

// The loader on the interface root, over which the stands draw, with the stands' templates by game index.
GameLoader& AddGameLoader(Object& interface, std::vector<Template> stands);

}  // namespace squeeze
