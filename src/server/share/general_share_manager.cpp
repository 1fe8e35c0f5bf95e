/*
 * Puts a title and an address, or the address alone when the title is empty, on the clipboard,
 * then reports the outcome if the toast manager and tables exist.
 */
#include "server/share/general_share_manager.h"

#include "core/tables/excel_data_manager.h"
#include "engine/platform/clipboard.h"
#include "shell/popups/toast_manager.h"

namespace squeeze {

void GeneralShareManager::ShareText(const std::string& strTitle, const std::string& strUrl) {
  const bool copied = Clipboard::SetText(strTitle.empty() ? strUrl : strTitle + "\n" + strUrl);
  if (ToastManager::_this && ExcelDataManager::Find())
    ToastManager::_this->Toast(
        0, {ExcelDataManager::Get().GetGameText(copied ? "share_copied" : "share_failed")});
}

}  // namespace squeeze
