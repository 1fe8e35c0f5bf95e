/*
 * Lists the player's mails as rows and turns an accepted one into its gift or sell point once its
 * deletion has succeeded. Opening empties the old rows and the stored list, then asks the server
 * for a new one, whose arrival runs ScrollView. A tap on a row goes through the mailbox to one of
 * two accept popups, and accepting there leads back through the row to AcceptMail and the delete
 * request. DeleteScrollResult then drops the stored mail, grants it, rebuilds the rows and saves.
 * Rows are built from the list in AppDataManager, so that list has to change before they are
 * rebuilt.
 */
#include "shell/mail/menu_mailbox_00.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/game_data_manager.h"
#include "core/rules/inventory_manager.h"
#include "core/tables/excel_data_manager.h"
#include "core/tables/item_info_manager.h"
#include "core/util/function_manager.h"
#include "engine/base/text.h"
#include "engine/render/sprite_catalog.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "server/app_data_manager.h"
#include "server/services/torvane_manager.h"
#include "shell/audio/audio_manager.h"
#include "shell/popups/back_manager.h"
#include "shell/popups/popup_tween.h"
#include "shell/popups/special_popups.h"
#include "shell/theme/pop_in.h"
#include "shell/theme/theme.h"
#include "story/quests/quest_manager.h"

namespace squeeze {
namespace {

constexpr int kMailLayer = 42;
constexpr int kMailCanvas = 14;
constexpr Vec2 kCardSize{660, 1060};
constexpr Vec2 kListSize{620, 840};
constexpr float kRowWidth = 604;
// What the server sends is cut to this many characters, so that no line of it can outgrow its row.
constexpr int kLongestName = 16;
constexpr int kLongestMessage = 90;

std::string Text(const std::string& key) { return ExcelDataManager::Get().GetGameText(key); }

// A picture for what the server sends, when the game has one.
std::string KnownPicture(const std::string& picture) {
  // An empty result means "no picture" to both callers: the row hides its gift pill, and
  // AcceptPopupItem passes kind 0.
  return !picture.empty() && SpriteCatalog::Get()->Find(picture) ? picture : "";
}

// Text from the server, cut short and shown as it stands.
std::string Outside(const std::string& text, int most) {
  // The dots come on top of the limit: with a limit of 16, a name of 20 characters becomes 16 and
  // "...", 19 in all, while one of exactly 16 stays whole.
  const std::string cut = CountCharacters(text) > most ? FirstCharacters(text, most) + "..." : text;
  return ui::Text::Literal(cut);
}

ui::Label& Line(Object& row, const char* name, Vec2 at, Vec2 size, float fontSize, bool wraps) {
  ui::Label& label = theme::Body(row, name, at, size);
  label.Style().size = fontSize;
  label.Style().align = ui::Align::Left;
  label.Style().wraps = wraps;
  label.Style().shrinks = true;
  label.SetDepth(2);
  return label;
}

}  // namespace

// ---- A row

void mail_scroll::SetMailData(const Mail& mail, int iIndex, Action<int> actionDelete, PopupAction actionPopup,
                              Action<int, int> actionItemNum, Action<Mail> actionAccept) {
  // The row keeps its own copy, so clearing or changing the stored list does not alter the mail
  // that a tap hands on.
  _mail = mail;
  _iIndex = iIndex;
  _actionDelete = std::move(actionDelete);
  _actionPopup = std::move(actionPopup);
  _actionItemNum = std::move(actionItemNum);
  _actionAccept = std::move(actionAccept);
  Show(_goNewIcon, mail._bMsgNew);
  if (_uiSprIcon) _uiSprIcon->SetPicture(menu_mailbox_00::MailIcon(mail));
  if (_labelTitle) _labelTitle->SetText(menu_mailbox_00::MailTitle(mail));
  const std::string from =
      mail._strFromName.empty() ? Text("game_title") : Outside(mail._strFromName, kLongestName);
  // The sender's name is an argument and not part of the format string, so braces in it are
  // printed and not interpreted.
  if (_labelName) _labelName->SetText(fmt::format("{0} : {1}", Text("nickname"), from));
  if (_labelMsgText) _labelMsgText->SetText(menu_mailbox_00::MailText(mail));
  if (_labelDate) _labelDate->SetText(Outside(mail._strDataTime, kLongestName));
  // A manager mail shows no gift pill, whatever its gift fields hold.
  const std::string picture =
      mail._iMsgType == menu_mailbox_00::kManagerMail
          ? ""
          : KnownPicture(PopupGiftAccept::GiftPicture(mail._iGiftType, mail._iGiftObj));
  Show(_sprGift ? Ref<Object>(&_sprGift->Self()) : Ref<Object>(), !picture.empty() && mail._iGiftQty > 0);
  // Without a picture the pill was hidden just above, so its icon and amount can stay as they are.
  if (picture.empty() || !_labelGift) return;
  if (const Ref<Object> icon = _sprGift->Self().FindChild("icon"))
    icon->Get<ui::Sprite>().SetPicture(picture);
  _labelGift->SetText(FunctionManager::FormatN0(mail._iGiftQty));
}

void mail_scroll::ButtonScroll() {
  const int type = _mail._iMsgType;
  // Types outside 1 to 4 open no popup. The test relies on kGiftMail and kRewardMail being the
  // lowest and highest of the known types.
  if (type < menu_mailbox_00::kGiftMail || type > menu_mailbox_00::kRewardMail) return;
  // The gift popup is told its item before it is opened below. The object goes first and the kind
  // second here, the reverse of GiftPicture; both are ints, so the compiler would not notice a
  // swap.
  if (type != menu_mailbox_00::kManagerMail) _actionItemNum(_mail._iGiftObj, _mail._iGiftType);
  const std::string text = menu_mailbox_00::MailText(_mail);
  _actionPopup(menu_mailbox_00::MailTitle(_mail),
               type == menu_mailbox_00::kGiftMail ? fmt::format("[000000]{0}[-]", text) : text, type,
               {this, &mail_scroll::DeleteScroll});
}

// Hands over the mail itself and not the row's index, which may stand for another mail after a
// rebuild.
void mail_scroll::DeleteScroll() { _actionAccept(_mail); }

// ---- The mailbox

void menu_mailbox_00::OnDestroyed() {
  // A newer mailbox may have registered itself already; only this one's own registration is
  // cleared.
  if (_this == this) _this = {};
}

bool menu_mailbox_00::IsOpen() const { return _tween && _tween->IsShown(); }

void menu_mailbox_00::Enable() {
  // Opening twice would otherwise throw away the rows on show and ask for the list again.
  if (IsOpen()) return;
  DestroyRows();
  if (AppDataManager::_this) AppDataManager::_this->ListMailClear();
  if (_goNotExistList) {
    // With no server manager nothing will be asked for, so the notice says at once that the box is
    // empty. Otherwise "loading" stays until BuildRows or ListFailed replaces it.
    _goNotExistList->SetText(Text(TorvaneManager::_this ? "mail_loading" : "mail_empty"));
    Show(Ref<Object>(&_goNotExistList->Self()), true);
  }
  // The panel is up, and can be closed, before the list comes.
  if (_tween) {
    _tween->_actionEnableEnd = {this, &menu_mailbox_00::EnableEnd};
    _tween->Show();
  }
  if (!TorvaneManager::_this) return;
  // The handler is in place before the request goes out, so even an immediate reply finds it.
  TorvaneManager::_this->SetListMailAction({this, &menu_mailbox_00::ScrollView});
  TorvaneManager::_this->SendListMail({this, &menu_mailbox_00::ListFailed});
}

void menu_mailbox_00::EnableEnd() {
  if (BackManager::_this) BackManager::_this->AddAction({this, &menu_mailbox_00::ButtonClose});
}

void menu_mailbox_00::ListFailed() {
  // Rows already on show outweigh a failed request, and a closed box is left alone.
  if (IsOpen() && _listInstantiate.empty() && _goNotExistList)
    _goNotExistList->SetText(Text("mail_list_failed"));
}

void menu_mailbox_00::ScrollView() {
  // A list that arrives after closing builds no rows.
  if (!IsOpen()) return;
  // Two lists arriving close together would otherwise leave two routines waiting, and each would
  // add its full set of rows after the wait.
  _step.Stop();
  _step = Run(IE_ScrollView());
}

// Rebuilds within the call, without the routine's waits. A routine still waiting has to be stopped
// first, since it has done its clearing already and would add every row a second time.
void menu_mailbox_00::ReScrollView() {
  _step.Stop();
  DestroyRows();
  BuildRows();
}

Routine menu_mailbox_00::IE_ScrollView() {
  DestroyRows();
  co_await Seconds(0.01f);
  BuildRows();
  co_await Seconds(0.1f);
}

std::vector<Mail> menu_mailbox_00::Ordered(std::vector<Mail> mails) {
  // Both steps are stable, so the split by new or old keeps the branch order, and equal branches
  // keep the order they came in. Branches 3 old, 5 new, 7 old, 2 new sort to 7, 5, 3, 2 and then
  // split into 5, 2 (new), 7, 3 (old).
  std::ranges::stable_sort(mails, [](const Mail& a, const Mail& b) { return a._iBranchNo > b._iBranchNo; });
  std::ranges::stable_partition(mails, [](const Mail& mail) { return mail._bMsgNew; });
  return mails;
}

// Adds rows without removing any, so callers run DestroyRows first.
void menu_mailbox_00::BuildRows() {
  if (!_panelScrollView) return;
  _panelScrollView->Reset();
  // With no AppDataManager the list is empty, and the code below still runs to show the notice.
  const std::vector<Mail> mails =
      AppDataManager::_this ? Ordered(AppDataManager::_this->GetSortListMail()) : std::vector<Mail>{};
  Object& content = _panelScrollView->Content();
  for (size_t i = 0; i < mails.size(); ++i) {
    ui::Sprite& face = theme::Row(content, fmt::format("mail{}", i), kRowWidth, kRowHeight);
    Object& object = face.Self();
    mail_scroll& row = object.Add<mail_scroll>();
    // The offset is taken from half the row's width, -302 + 70 = -232, so the icon keeps its
    // distance from the left edge if kRowWidth changes.
    row._uiSprIcon = object.AddChild("icon", {-kRowWidth / 2 + 70, 10, 0}).Add<ui::Sprite>("ui/icon_mail");
    row._uiSprIcon->SetSize(Vec2(88));
    row._uiSprIcon->SetDepth(2);
    row._labelTitle = Line(object, "title", {-15, 52}, {310, 44}, 32, false);
    // Every row gets a gift pill; SetMailData decides whether it shows.
    ui::Sprite& gift = theme::Pill(object, "gift", {kRowWidth / 2 - 100, 50}, 160, "ui/icon_gift", "");
    gift.SetDepth(2);
    theme::ValueOf(gift).SetDepth(3);
    row._sprGift = gift;
    row._labelGift = theme::ValueOf(gift);
    row._labelName = Line(object, "name", {50, 14}, {440, 34}, 24, false);
    row._labelMsgText = Line(object, "message", {50, -34}, {440, 60}, 24, true);
    row._labelDate = Line(object, "date", {-kRowWidth / 2 + 72, -52}, {128, 28}, 20, false);
    row._labelDate->Style().align = ui::Align::Centre;
    row._goNewIcon = theme::Badge(object, "new", {-kRowWidth / 2 + 108, 48}).Self();
    face.OnClick(row, &mail_scroll::ButtonScroll);
    // This comes after the widgets are assigned, because SetMailData skips those that are not set.
    row.SetMailData(mails[i], static_cast<int>(i), {this, &menu_mailbox_00::DeleteScroll},
                    {this, &menu_mailbox_00::AcceptPopup}, {this, &menu_mailbox_00::AcceptPopupItem},
                    {this, &menu_mailbox_00::AcceptMail});
    _listInstantiate.push_back(object);
  }
  if (_goNotExistList) {
    // Replaces the loading text in either case, but the notice shows only when no row was built.
    _goNotExistList->SetText(Text("mail_empty"));
    Show(Ref<Object>(&_goNotExistList->Self()), _listInstantiate.empty());
  }
}

void menu_mailbox_00::DestroyRows() {
  for (const Ref<Object>& row : _listInstantiate)
    if (row) row->Destroy();
  // ListFailed and BuildRows read an empty vector as "no rows", so the refs go along with their
  // objects.
  _listInstantiate.clear();
}

void menu_mailbox_00::DeleteScroll(int iIndex) {
  // The index is only checked for range. The rows are rebuilt from the stored list, so the mail
  // must have left that list beforehand or its row would come back.
  if (iIndex < 0 || iIndex >= static_cast<int>(_listInstantiate.size())) return;
  ReScrollView();
}

// Only a manager mail uses the manager popup; the other types share the gift popup, which is told
// which type it shows.
void menu_mailbox_00::AcceptPopup(std::string strTitle, std::string strText, int iType, Action<> action) {
  if (iType == kManagerMail) {
    if (_scrPopupManagerAccept) _scrPopupManagerAccept->Enable(strTitle, strText, std::move(action));
  } else if (_scrPopupGiftAccept) {
    _scrPopupGiftAccept->Enable(strTitle, strText, std::move(action), iType);
  }
}

void menu_mailbox_00::AcceptPopupItem(int iObject, int iKind) {
  // A gift the game has no picture of keeps the popup's own: the game has no such thing to give either.
  const bool known = !KnownPicture(PopupGiftAccept::GiftPicture(iKind, iObject)).empty();
  if (_scrPopupGiftAccept) _scrPopupGiftAccept->SetItemNum(iObject, known ? iKind : 0);
}

void menu_mailbox_00::AcceptMail(Mail mail) {
  // insert() reports false for a number already in the set, so a second accept sends nothing. The
  // manager is tested first, since a number marked without a request would have no reply to free
  // it again.
  if (!TorvaneManager::_this || !_setDeleting.insert(mail._iMsgNo).second) return;
  // Read out before the mail is moved into the success action, because C++ does not fix the order
  // in which call arguments are evaluated.
  const int number = mail._iMsgNo;
  TorvaneManager::_this->DeleteMail(number, {this, &menu_mailbox_00::DeleteScrollResult, std::move(mail)},
                                    {this, &menu_mailbox_00::DeleteScrollFailed, number});
}

// Frees the number, so the mail can be accepted again after a failed deletion.
void menu_mailbox_00::DeleteScrollFailed(int iMsgNo) { _setDeleting.erase(iMsgNo); }

void menu_mailbox_00::DeleteScrollResult(Mail mail) {
  _setDeleting.erase(mail._iMsgNo);
  // The stored mail goes before the rows are rebuilt below, since the rebuild reads this list.
  if (AppDataManager::_this) AppDataManager::_this->DeleteListMail(mail._iMsgNo);
  GrantMail(mail);
  // Its row goes, if the box is still open; the grant above does not wait for it.
  for (size_t i = 0; i < _listInstantiate.size(); ++i) {
    const Ref<Object>& row = _listInstantiate[i];
    const Ref<mail_scroll> scroll = row ? row->Find<mail_scroll>() : Ref<mail_scroll>{};
    // Matched by mail number, because the rows may have been rebuilt while the deletion was under
    // way.
    if (scroll && scroll->GetMail()._iMsgNo == mail._iMsgNo) {
      DeleteScroll(static_cast<int>(i));
      // The rebuild has emptied and refilled the vector, so the reference `row` is no longer valid
      // and the loop must end here.
      break;
    }
  }
  // Saving comes last so that what was granted is part of it.
  if (GameDataManager::_this) GameDataManager::_this->SaveDataToServer();
}

void menu_mailbox_00::GrantMail(const Mail& mail) {
  // Handled before the bag and quantity checks: a manager mail needs neither, and an amount of 0
  // does not stop it.
  if (mail._iMsgType == kManagerMail) {
    if (GameDataManager::_this)
      GameDataManager::_this->SetFriendsSellPoint(mail._iBranchNo, Outside(mail._strFromName, kLongestName));
    if (QuestManager::_this) QuestManager::_this->ProgressCheck();
    return;
  }
  InventoryManager* bag = InventoryManager::_this.Get();
  // An amount of zero or less grants nothing and stays out of the calls below.
  if (!bag || mail._iGiftQty <= 0) return;
  switch (mail._iGiftType) {
    case 102:
    case 103:
      bag->UseGold(mail._iGiftQty);
      break;
    case 104:
    case 105:
      bag->UseCp(mail._iGiftQty);
      break;
    case PopupGiftAccept::kIngredientGift:
      // An ingredient is sent as an offset from the first one: object 5 becomes item 117002005. An
      // item gift below carries the full number itself.
      bag->Insert(kFirstIngredient + mail._iGiftObj, mail._iGiftQty);
      break;
    case PopupGiftAccept::kItemGift:
      bag->Insert(mail._iGiftObj, mail._iGiftQty);
      break;
    default:
      break;
  }
}

std::string menu_mailbox_00::MailTitle(const Mail& mail) {
  switch (mail._iMsgType) {
    case kGiftMail:
      return Text("mail_title_gift");
    case kManagerMail:
      return Text("mail_title_manager");
    case kPurchaseMail:
      return Text("mail_title_cashshop");
    case kRewardMail:
      return Text("mail_title_manager_reward");
    default:
      return Text("mail_title_other");
  }
}

std::string menu_mailbox_00::MailText(const Mail& mail) {
  // A message from the server wins over the game's own text for the type.
  if (!mail._strMsgData.empty()) return Outside(mail._strMsgData, kLongestMessage);
  switch (mail._iMsgType) {
    case kManagerMail:
      // The pattern comes from the text table at run time, so fmt cannot check it while compiling;
      // fmt::runtime says so, and a malformed pattern throws.
      return fmt::format(fmt::runtime(Text("mail_text_manager")), Outside(mail._strFromName, kLongestName));
    case kPurchaseMail:
      return Text("mail_text_cashshop");
    case kRewardMail:
      return Text("mail_text_manager_reward");
    default:
      return Text("mail_text_gift");
  }
}

std::string menu_mailbox_00::MailIcon(const Mail& mail) {
  // Tested first because the manager type, 2, also lies inside the range of the next line.
  if (mail._iMsgType == kManagerMail) return "ui/icon_manager";
  if (mail._iMsgType >= kGiftMail && mail._iMsgType <= kRewardMail) return "ui/icon_gift";
  return "ui/icon_mail";
}

void menu_mailbox_00::ButtonClose() {
  if (!IsOpen()) return;
  // The close handler pops the back action itself, with the sound.
  _tween->Close();
  // A routine still waiting would otherwise fill the closed box with rows. Deletions under way are
  // left to finish, and their mails are still granted.
  _step.Stop();
  DestroyRows();
  // An empty action takes ScrollView off, so a late list no longer reaches this screen.
  if (TorvaneManager::_this) TorvaneManager::_this->SetListMailAction({});
  if (AppDataManager::_this) AppDataManager::_this->ListMailClear();
}

menu_mailbox_00& AddMailbox(Object& parent, PopupGiftAccept& gift, PopupManagerAccept& manager) {
  Object& holder = parent.AddChild("mailbox");
  holder.Add<ui::Canvas>().order = kMailCanvas;
  Object& layer = theme::Layer(holder, "box", kMailLayer).Self();
  theme::Veil(layer, "veil");
  ui::Sprite& card = theme::Card(layer, "card", kCardSize);
  PopupTween& tween = layer.Add<PopupTween>();
  // The tween takes the card's PopIn, so the card has to exist by now.
  tween._tsPopup = card.Self().Find<theme::PopIn>();
  theme::Heading(card, "title", {0, kCardSize.y / 2 - 70}, Text("menu_mail"));
  ui::Sprite& close =
      theme::IconButton(card, "close", {kCardSize.x / 2 - 50, kCardSize.y / 2 - 50}, "ui/icon_close", 76);
  ui::ScrollView& view = theme::List(card, "mails", {0, -40}, kListSize, menu_mailbox_00::kRowHeight);
  ui::Label& empty = theme::Body(card, "empty", {0, 0}, {520, 200}, Text("mail_empty"));
  empty.SetDepth(3);

  // The screen sits on the holder and not on the layer: hiding the layer leaves the component's
  // own object active.
  menu_mailbox_00& screen = holder.Add<menu_mailbox_00>();
  screen._goPopup = layer;
  screen._tween = tween;
  screen._panelScrollView = view;
  screen._goNotExistList = empty;
  screen._scrPopupGiftAccept = gift;
  screen._scrPopupManagerAccept = manager;
  close.OnClick(screen, &menu_mailbox_00::ButtonClose);
  layer.SetActive(false);
  return screen;
}

}  // namespace squeeze
