/*
 * Funnels the other forms into the single-string ShowTips, which opens the common tip view: the
 * Format forms look their keys up first, and the two-part form joins title and content with a line
 * break and a size tag.
 */
#include "framework/window/ui_helper.h"

#include "app/data/data_helper.h"
#include "views/common/panel_common_tip_view.h"

namespace hueloom {

void UIHelper::ShowTips(const std::string& str) {
  Panel_CommonTipView::ShowView(str, 2);
}

void UIHelper::ShowTips(const std::string& title, const std::string& content) {
  ShowTips(title + "\n<size=30>" + content + "</size>");
}

void UIHelper::ShowTipsFormat(const std::string& key) {
  ShowTips(DataHelper::GetLocalizationText(key));
}

void UIHelper::ShowTipsFormat(const std::string& titleKey, const std::string& contentKey) {
  ShowTips(DataHelper::GetLocalizationText(titleKey), DataHelper::GetLocalizationText(contentKey));
}

}  // namespace hueloom
