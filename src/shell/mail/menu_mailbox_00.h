#pragma once

#include <set>
#include <string>
#include <vector>

#include "core/save/game_data.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace squeeze {

class PopupTween;
class PopupGiftAccept;
class PopupManagerAccept;
namespace ui {
class Label;
class ScrollView;
class Sprite;
}  // namespace ui

// One mail of the mailbox: who sent it, what it says and when; a tap opens its accept popup.
class mail_scroll : public Component {
 public:
  Ref<ui::Sprite> _uiSprIcon;
  Ref<ui::Label> _labelTitle;
  Ref<ui::Label> _labelName;
  Ref<ui::Label> _labelMsgText;
  Ref<ui::Label> _labelDate;
  Ref<Object> _goNewIcon;

  // The popup action hears the title, the body, the mail type and what accepting runs.
  using PopupAction = Action<std::string, std::string, int, Action<>>;
  void SetMailData(const Mail& mail, int iIndex, Action<int> actionDelete, PopupAction actionPopup,
                   Action<int, int> actionItemNum, Action<Mail> actionAccept);
  void ButtonScroll();
  // The accept popup's OK: hands the mail to the mailbox, which asks the server to delete it.
  void DeleteScroll();

  const Mail& GetMail() const { return _mail; }

  Mail _mail;
  int _iIndex = 0;
  Action<int> _actionDelete;
  PopupAction _actionPopup;
  Action<int, int> _actionItemNum;
  Action<Mail> _actionAccept;
};

// The mailbox: the mails the server holds for the player, accepted one at a time. A mail is granted only
// once the server has deleted it, and each deletion grants its own mail, whether or not its row is still
// listed. The screen can be closed from the moment it opens, even while the list is on its way.
class menu_mailbox_00 : public Component {
 public:
  static inline Ref<menu_mailbox_00> _this;

  static constexpr float kRowHeight = 170;
  static constexpr int kGiftMail = 1;
  static constexpr int kManagerMail = 2;
  static constexpr int kPurchaseMail = 3;
  static constexpr int kRewardMail = 4;
  static constexpr int kFirstIngredient = 117002000;

  Ref<Object> _goPopup;
  Ref<PopupTween> _tween;
  Ref<ui::ScrollView> _panelScrollView;
  Ref<ui::Label> _goNotExistList;  // the no-mail notice, which also tells of a list on its way or failed
  Ref<PopupManagerAccept> _scrPopupManagerAccept;
  Ref<PopupGiftAccept> _scrPopupGiftAccept;
  std::vector<Ref<Object>> _listInstantiate;

  void Enable();
  bool IsOpen() const;
  // The list has arrived.
  void ScrollView();
  void ReScrollView();
  void DeleteScroll(int iIndex);
  void AcceptPopup(std::string strTitle, std::string strText, int iType, Action<> action);
  void AcceptPopupItem(int iObject, int iKind);
  void ButtonClose();

  // Asks the server to delete the mail; a mail whose deletion is under way is not asked for twice.
  void AcceptMail(Mail mail);
  // The server has deleted the mail: it is granted, once.
  void DeleteScrollResult(Mail mail);
  void DeleteScrollFailed(int iMsgNo);
  // What a mail gives, applied to the game.
  static void GrantMail(const Mail& mail);
  // The title, message and icon that a mail shows; the message comes from the game when the server sent
  // none, and from the server as plain text otherwise.
  static std::string MailTitle(const Mail& mail);
  static std::string MailText(const Mail& mail);
  static std::string MailIcon(const Mail& mail);
  // Mails ordered as the box lists them: new first, then by branch, highest first.
  static std::vector<Mail> Ordered(std::vector<Mail> mails);

 private:
  void OnCreated() override { _this = this; }
  void OnDestroyed() override;
  void EnableEnd();
  void ListFailed();
  void DestroyRows();
  void BuildRows();
  Routine IE_ScrollView();

  std::set<int> _setDeleting;
  RoutineHandle _step;
};

// Builds the mailbox, hidden, under `parent`, with the two accept popups it opens.
menu_mailbox_00& AddMailbox(Object& parent, PopupGiftAccept& gift, PopupManagerAccept& manager);

}  // namespace squeeze
