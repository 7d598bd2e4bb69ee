/*
 * Fills one page of the gallery with the pictures of the class it is given and asks for more as
 * the player pulls. Binding a class id leads through OnRefresh to RefreshSubList, which rebuilds
 * the entries from the catalogue: pictures or placeholders, plus a loading or end row where one
 * applies. A request that succeeds brings that same rebuild through the finish event, while a
 * failed one just takes its loading row out again. Scroll positions sit in a static map by class
 * id, shared by the pages. Update watches the scroll speed and has the thumbnails ahead fetched
 * once the grid has calmed.
 */
#include "views/gallery/gallery_single_pic_list.h"

#include <cmath>

#include "app/data/data_helper.h"
#include "app/events/game_response.h"
#include "engine/core/frames.h"
#include "engine/core/time.h"
#include "engine/kit/theme.h"
#include "net/catalogue/net_data_helper.h"
#include "net/catalogue/net_picture_load_manager.h"
#include "net/pictures/loading/game_asset_background_loader.h"
#include "telemetry/statistics_helper_new.h"
#include "views/gallery/can_lock_lists.h"
#include "views/gallery/list_size_helper.h"
#include "views/gallery/new_gallery_window.h"
#include "views/gallery/scroll_to_top.h"
#include "views/level/jigsaw_ui_bridge.h"
#include "widgets/list/list_kit.h"
#include "widgets/list/pull_refresh.h"

namespace hueloom {
namespace {

using namespace kit;

constexpr const char* kLoadingRow = "GalleryInsertLoading";
constexpr const char* kEndRow = "EndTipPanel";
constexpr size_t kPlaceholderCount = 12;

// Thumbnails ahead are fetched once the grid has been slower than this for a second.
constexpr float kCalmSpeed = 200;
constexpr float kCalmTime = 1;
constexpr size_t kPreloadCount = 18;
// A frame that comes this long after the lull's second finds it over.
constexpr double kPastTheLull = 0.002;

// A plain ScrollViewItem, so the cast to GalleryMainListItem passes it over when picture cells are
// counted.
void BuildLoadingRow(SceneObject* root) {
  root->AddComponent<ScrollViewItem>();
  Root(root).Add({Spinner(theme::kPrimary, 64)});
}

void BuildEndRow(SceneObject* root) {
  root->AddComponent<ScrollViewItem>();
  Root(root).Add({
      Column({
                 Icon("icon_sparkle", theme::kGold, 52),
                 Label("That's all for now. New puzzles arrive every day!", theme::kSmallSize, theme::kMuted)
                     .OneLine(),
             })
          .Gap(14)
          .FillWidth()
          .At(Anchor::UpperCenter),
  });
}

// The empty payload marks the row as no picture: PictureAt yields null for it. The width scales
// with the canvas and the height does not, so at a ratio of 1.5 a loading row is 1485 wide and 100
// high.
ScrollViewItemData::Ptr MakeRow(const char* templateName, float height) {
  const Vec2 size(ListSizeHelper::Get_Real_OneRawItem_Width(), height);
  return std::make_shared<GalleryScrollViewItemData>(templateName, std::any(), size);
}

ScrollViewItemData::Ptr MakeLoadingRow() {
  return MakeRow(kLoadingRow, ListSizeHelper::Gallery::orgin_Insert_Tip_Height);
}

}  // namespace

void GallerySinglePicList::BuildCell(SceneObject* root) {
  auto& page = *root->AddComponent<GallerySinglePicList>();
  const std::vector<Cell> cells = {
      {GalleryMainListItem::kTemplateName, &GalleryMainListItem::BuildCell},
      {kLoadingRow, &BuildLoadingRow},
      {kEndRow, &BuildEndRow},
  };
  Root(root).Add(
      {List<CanLockScrollView>(kVertical, cells).As("myScrollView", page.myScrollView).As(page.pullRefresh)});
  // The gallery lies on the paper that the screen is cleared to.
  page.myScrollView->SetLayered(theme::kPaper);
  page.pullRefresh->pullUpSetting.enable = true;
  page.pullRefresh->tailRefreshSetting.enable = true;
}

void GallerySinglePicList::ScrollToTop(Action onFinish) {
  if (isMain()) ScrollGridToTop(*myScrollView, std::move(onFinish));
}

GalleryMainListItem* GallerySinglePicList::FindShownListItem(const std::string& picName) const {
  return GalleryMainListItem::FindShown(*myScrollView, picName);
}

// Loading and end rows are passed over: with a loading row on top, index 2 gives the second
// picture cell. The count is raised before it is compared, so 0 or less matches nothing.
std::string GallerySinglePicList::GetNormalPicNameByIndex(int index) const {
  int counted = 0;
  for (ScrollViewItem* item = myScrollView->FirstItem(); item; item = item->nextItem()) {
    const auto* const cell = dynamic_cast<GalleryMainListItem*>(item);
    if (cell && ++counted == index) return cell->GetPictureName();
  }
  return {};
}

// Searches the data and not the shown cells, so a picture far off screen is found too. The grid is
// stopped first, or a running flick could carry it away from the target.
void GallerySinglePicList::MoveToListItem(const std::string& picName) {
  for (int i = 0; i < myScrollView->DataCount(); ++i) {
    const GalleryListItemData* const picture = PictureAt(i);
    if (!picture || !picture->IsLevel(picName)) continue;
    myScrollView->StopMovement();
    return myScrollView->MoveToItem(i);
  }
}

void GallerySinglePicList::RefrehsVisible() {
  myScrollView->RefreshItem();
}

bool GallerySinglePicList::DataIsLoading() const {
  return NetDataHelper::IsNetPictureListLoading(classId());
}

void GallerySinglePicList::SetPullRefreshEnable(bool enable) {
  pullRefresh->SetEnabled(enable);
}

// Starting counts as a fresh scroll, so a grid that nobody touches also preloads after its second
// of calm. The frame asked for here gets Update going, which then asks for its own.
void GallerySinglePicList::StartOrStopPreloadIcon(bool start) {
  canPreloadIcon = start;
  stopTime = 0;
  isNewScroll = true;
  if (start) Frames::Next();
}

void GallerySinglePicList::OnInit() {
  PageViewItem::OnInit();
  myScrollView->Init();
  myScrollView->OnValueChanged.Add(this, [this](Vec2, Vec2 position) {
    // Without a class the id is -1, and the position would be filed under a key that belongs to no
    // page.
    if (m_picClass) listLastPos[classId()] = {position};
  });

  // The loading row shows the wait, so the pull itself holds nothing open.
  const auto loadMore = [load = Bind(this, &GallerySinglePicList::DoPullUpLoad)] {
    load();
    return false;
  };
  pullRefresh->Init();
  // Both triggers share one action, and DoPullUpLoad turns back while a request is running.
  pullRefresh->SetPullUpAction(loadMore);
  pullRefresh->SetTailRefreshAction(loadMore);

  GameResponse::NetLoad::onAfterFinishLoadNetPictureDataList.Add(
      this, [this](const FinishLoadNetPictureDataListArgs& args) {
        // A hidden page, or one that shows another class, lets the event pass: OnRefresh reads the
        // catalogue anew when the page is next bound.
        if (isShowingClass() && args.picClassId == classId()) RefreshSubList();
      });
  const auto refreshCells = [this] {
    if (isShowingClass()) RefrehsVisible();
  };
  GameResponse::Data::onMyPictureSyncFinish.Add(this, refreshCells);
  GameResponse::Data::onPicDataRecovered.Add(this, refreshCells);
}

void GallerySinglePicList::OnRefreshData(int, const std::any& data) {
  // The entry holds an id and not the class itself, so each binding picks up the class as the
  // catalogue has it now. An id that is no longer listed empties the page.
  const PictureClass* const picClass = NetDataHelper::GetPicClassById(std::any_cast<int>(data));
  if (!picClass) return OnRecycle();
  // The flick that moved another class's grid is not this one's.
  if (picClass->id != classId()) myScrollView->StopMovement();
  // Set only after the comparison above, which needs the old id. As a copy it stays valid when the
  // catalogue replaces its list.
  m_picClass = *picClass;
  OnRefresh();
}

void GallerySinglePicList::OnRefresh() {
  if (!m_picClass) return;
  StatisticsHelper_New::ImageFunnel::Send_Act_Category_Funnel_Show(className());
  RefreshSubList();
}

void GallerySinglePicList::OnRecycle() {
  myScrollView->Clear();
  m_picClass.reset();
  StartOrStopPreloadIcon(false);
}

void GallerySinglePicList::Update() {
  if (!canPreloadIcon) return;
  if (std::abs(myScrollView->velocity().y) > kCalmSpeed) {
    isNewScroll = true;
    stopTime = 0;
  } else {
    stopTime += Time::deltaTime();
    // The flag is exchanged only once the time test has passed, so it stays set until the second
    // is over and is then cleared at once: one preload for each lull.
    if (stopTime > kCalmTime && std::exchange(isNewScroll, false)) PreloadIcons();
  }
  // After 0.4 seconds of calm it asks for a frame in 0.602 seconds; stopTime is then about 1.002,
  // and the strict comparison holds. Once the preload has run, no further frame is asked for.
  if (isNewScroll) Frames::In(kCalmTime - stopTime + kPastTheLull);
}

// Until the catalogue has anything, the class of all pictures shows the built-in ones.
std::vector<std::shared_ptr<IPicData>> GallerySinglePicList::GetData() const {
  std::vector<std::string> names;
  if (const std::vector<std::string>* listed = NetDataHelper::GetNetPictureList(classId())) {
    names = *listed;
  } else if (m_picClass->IsAllClass()) {
    names = DataHelper::GetBuiltinPicList();
  }

  std::vector<std::shared_ptr<IPicData>> pictures;
  for (const std::string& name : names) {
    if (auto picture = DataHelper::GetPicDataWithType(name, DataHelper::PicTypeInUI::gallery)) {
      pictures.push_back(std::move(picture));
    }
  }
  return pictures;
}

void GallerySinglePicList::CheckToLoadTopData() {
  if (!NetDataHelper::IsNeedRequestData(classId()) || DataIsLoading()) return;
  // A failure leaves the pictures as they are, but there is nothing to wait for any more.
  const auto onFinish = [this](GalleryNetConfigLoadResponseType result, int loadedClassId) {
    // The page may have been recycled for another class during the request, whose rows must stay.
    // A success needs nothing here, since the finish event rebuilds the grid.
    if (result == GalleryNetConfigLoadResponseType::Success || loadedClassId != classId()) return;
    const ScrollViewItemData::Ptr first = myScrollView->GetDataByIndex(0);
    // A grid of placeholders has no loading row on top, so the first entry is checked before it
    // goes.
    if (first && first->GetTemplateName() == kLoadingRow) myScrollView->DeleteData(0);
  };
  NetConfigDataLoadHelper::LoadGalleryPictureListByPullDown(classId(), className(), Bind(this, onFinish));
}

void GallerySinglePicList::RefreshSubList() {
  myScrollView->Clear();
  GalleryMainListItem::FitGrid(*myScrollView);
  const std::vector<std::shared_ptr<IPicData>> pictures = GetData();
  CheckToLoadTopData();
  // Read after CheckToLoadTopData, so that a request it has just begun can count in this same
  // rebuild.
  const bool isLoading = DataIsLoading();
  const bool isEnd = NetDataHelper::IsNetPictureListEnd(classId());
  // A class that still needs its data is loading from the top, and its row goes before the
  // pictures. Any other running request is for more pictures, and its row goes to the end.
  const bool isLoadingTop = isLoading && NetDataHelper::IsNeedRequestData(classId());

  float offset = 0;
  if (pictures.empty()) {
    // Twelve null pictures become the placeholder cells. The offset stays 0, as a saved position
    // only makes sense with real pictures.
    AddPictures(std::vector<std::shared_ptr<IPicData>>(kPlaceholderCount));
  } else {
    if (isLoadingTop) myScrollView->AddData(MakeLoadingRow());
    AddPictures(pictures);
    if (isEnd) {
      myScrollView->AddData(MakeRow(kEndRow, ListSizeHelper::Gallery::origin_EndTip_Height));
    } else if (isLoading && !isLoadingTop) {
      myScrollView->AddData(MakeLoadingRow());
    }
    // A class that was never scrolled gets a new entry at zero here and so opens at the top.
    offset = listLastPos[classId()].contentPos.y;
  }

  SetPullRefreshEnable(!isLoading && !isEnd);
  myScrollView->SetContentAnchoredPosition({0, offset});
  myScrollView->Refresh(true);
  StartOrStopPreloadIcon(true);
}

// One record serves all the entries, with only the picture replaced in each turn, so an entry has
// to hold its own copy.
void GallerySinglePicList::AddPictures(const std::vector<std::shared_ptr<IPicData>>& pictures) {
  GalleryListItemData data{
      .itemSize = myScrollView->baseItemSize(),
      .forShowEventData = ForShowEventData{PicViewType::Gallery, className()},
      .itemClickHandle = Bind(this, &GallerySinglePicList::OnItemClick),
  };
  for (const std::shared_ptr<IPicData>& picture : pictures) {
    data.picData = picture;
    myScrollView->AddData(GalleryMainListItem::MakeEntry(data));
  }
}

void GallerySinglePicList::DoPullUpLoad() {
  if (className().empty()) return;
  if (DataIsLoading() || NetDataHelper::IsNetPictureListEnd(classId())) return;

  const int count = myScrollView->DataCount();
  // The count is the index just past the last entry: with 30 entries the row goes in at 30. An
  // empty grid gets no row, and one that already ends in a loading row gets no second.
  if (count > 0 && !EndsInLoadingRow()) myScrollView->InsertData(count, MakeLoadingRow());
  // A page that arrives has the whole grid rebuilt. After a failure, another pull asks again.
  const auto onFinish = [this](GalleryNetConfigLoadResponseType result, int loadedClassId) {
    if (result == GalleryNetConfigLoadResponseType::Success || loadedClassId != classId()) return;
    if (EndsInLoadingRow()) myScrollView->DeleteData(myScrollView->DataCount() - 1);
    // A rebuild during the request will have switched pulling off, and without this it would stay
    // off after the failure.
    SetPullRefreshEnable(true);
  };
  NetConfigDataLoadHelper::LoadGalleryPictureListByScrollUp(classId(), className(), Bind(this, onFinish));
}

bool GallerySinglePicList::EndsInLoadingRow() const {
  const ScrollViewItemData::Ptr last = myScrollView->GetDataByIndex(myScrollView->DataCount() - 1);
  return last && last->GetTemplateName() == kLoadingRow;
}

// The pointer form of any_cast gives null for a loading or end row, where the value form would
// throw. The index must be within the data. The result points into the list's entry, so use it
// before the data changes.
const GalleryListItemData* GallerySinglePicList::PictureAt(int index) const {
  return std::any_cast<GalleryListItemData>(&myScrollView->GetDataByIndex(index)->GetData());
}

void GallerySinglePicList::PreloadIcons() const {
  const ScrollViewItem* const lastShown = myScrollView->LastItem();
  if (!lastShown) return;
  std::vector<std::string> names;
  // If entry 9 is the last one shown, the search starts at 10 and stops after 18 pictures or at
  // the end of the data. Rows without a picture do not use up the limit.
  for (int i = lastShown->dataIndex() + 1; i < myScrollView->DataCount() && names.size() < kPreloadCount;
       ++i) {
    if (const GalleryListItemData* picture = PictureAt(i)) names.push_back(picture->GetPicName());
  }
  GameAssetBackgroundLoader::Instance()->TryToLoadImageIcons(names, true);
}

// Placeholders have no picture, and a tap on one does nothing. For the others the level is not
// opened here: the event carries the picture and where it was tapped to its listeners.
void GallerySinglePicList::OnItemClick(const std::shared_ptr<IPicData>& picData, int dataIndex) const {
  if (!picData) return;
  const auto origin = std::make_shared<const SpecialJigsawGameCustomData>(
      NewGalleryWindow::m_instance, className(), DataHelper::GetPicUnlokData(picData, false), dataIndex);
  JigsawUIBridge::SpecialJigsaw::onSpecialJigsawGameLevelClick.Raise({picData, origin});
}

}  // namespace hueloom
