#include "engine/gui/gui.h"

#include <imgui.h>

#include "engine/core/log.h"
#include "engine/gui/gui_host.h"
#include "engine/input/screen.h"

namespace hueloom {
namespace {

// The last item was a button or toggle, so another may follow it in its line.
bool g_lineIsOpen = false;

ImVec2 ToPixels(Vec2 length) {
  const Vec2 pixels = glm::round(length * GuiHost::current()->scale());
  return {pixels.x, pixels.y};
}

ImVec4 ToIm(Color color) {
  return {color.r, color.g, color.b, color.a};
}

void ContinueLine(const std::string& label, float extraWidth) {
  if (!g_lineIsOpen) return;
  const float width = ImGui::CalcTextSize(label.c_str()).x + extraWidth;
  ImGui::SameLine();
  if (ImGui::GetContentRegionAvail().x < width) ImGui::NewLine();
}

// Items are known by their place and not by their text, which may change while one is pressed.
template <class Draw>
bool AddItem(const std::string& text, Color tint, bool opensLine, Draw draw) {
  ImGui::PushID(static_cast<int>(ImGui::GetCursorPosY()));
  ImGui::PushID(static_cast<int>(ImGui::GetCursorPosX()));
  ImGui::PushStyleColor(ImGuiCol_Text, ToIm(tint));
  const bool wasUsed = draw((text + "###item").c_str());
  ImGui::PopStyleColor();
  ImGui::PopID();
  ImGui::PopID();
  g_lineIsOpen = opensLine;

  const ImVec2 low = ImGui::GetItemRectMin();
  const ImVec2 size = ImGui::GetItemRectSize();
  if (ImGui::IsItemVisible()) GuiHost::current()->items.push_back({text, {low.x, low.y, size.x, size.y}});
  return wasUsed;
}

}  // namespace

void GuiComponent::OnEnable() {
  GuiHost::Add(this);
}

Vec2 Gui::screenSize() {
  return Vec2(Screen::size()) / GuiHost::current()->scale();
}

void Gui::Window(const std::string& id, const Rect& area, const Action& content) {
  GuiHost& host = *GuiHost::current();
  // The library keeps a window where it was, in pixels; at another scale it goes where its lengths say.
  GuiHost::Place& place = host.places.try_emplace(id, GuiHost::Place{area.min(), host.scale()}).first->second;
  const ImVec2 placed = ToPixels(place.position);
  ImGui::SetNextWindowPos(placed, place.scale == host.scale() ? ImGuiCond_Once : ImGuiCond_Always);
  ImGui::SetNextWindowSize(ToPixels(area.size()));
  ImGui::Begin(id.c_str(), nullptr, ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize);
  const ImVec2 position = ImGui::GetWindowPos();
  // Only a window that was dragged takes its lengths from its pixels, so that rounding never adds up.
  if (position.x != placed.x || position.y != placed.y)
    place.position = Vec2(position.x, position.y) / host.scale();
  place.scale = host.scale();
  const ImVec2 size = ImGui::GetWindowSize();
  host.windows.push_back({position.x, position.y, size.x, size.y});
  g_lineIsOpen = false;
  // The library aborts on a window that is left open.
  Guarded(id, content);
  ImGui::End();
}

void Gui::FloatingLabel(Vec2 position, const std::string& text, float size, Color color) {
  ImGui::GetForegroundDrawList()->AddText(ImGui::GetFont(), size * GuiHost::current()->scale(),
                                          ToPixels(position), ImColor(ToIm(color)), text.c_str());
}

bool Gui::Button(const std::string& label, Color tint) {
  ContinueLine(label, 2 * ImGui::GetStyle().FramePadding.x);
  return AddItem(label, tint, true, [](const char* id) { return ImGui::Button(id); });
}

void Gui::Toggle(const std::string& label, bool& isOn, Color tint) {
  ContinueLine(label, ImGui::GetFrameHeight() + ImGui::GetStyle().ItemInnerSpacing.x);
  AddItem(label, tint, true, [&isOn](const char* id) { return ImGui::Checkbox(id, &isOn); });
}

void Gui::Label(const std::string& text, Color tint) {
  AddItem(text, tint, false, [&text](const char*) {
    ImGui::TextWrapped("%s", text.c_str());
    return false;
  });
}

void Gui::Divider() {
  ImGui::Separator();
  g_lineIsOpen = false;
}

void Gui::List(int count, float share, const std::function<void(int)>& row) {
  ImGui::BeginChild("list", {0, ImGui::GetContentRegionAvail().y * share}, true);
  ImGuiListClipper clipper;
  clipper.Begin(count);
  while (clipper.Step()) {
    for (int index = clipper.DisplayStart; index < clipper.DisplayEnd; ++index) {
      Guarded("list row", [&] { row(index); });
    }
  }
  ImGui::EndChild();
  g_lineIsOpen = false;
}

bool Gui::Selectable(const std::string& text, bool isSelected, Color tint) {
  // The rows of a list must be equally high.
  const std::string firstLine = text.substr(0, text.find('\n'));
  return AddItem(firstLine, tint, false, [=](const char* id) { return ImGui::Selectable(id, isSelected); });
}

std::optional<Rect> Gui::Find(const std::string& text) {
  if (!GuiHost::current()) return std::nullopt;
  for (const GuiHost::Item& item : GuiHost::current()->items) {
    if (item.text.find(text) != std::string::npos) return item.area;
  }
  return std::nullopt;
}

}  // namespace hueloom
