/*
 * Runs one Dear ImGui frame in each UiRebuild phase once a first tool has made the host. RunFrame
 * fits the scale and font to the screen and feeds the input before NewFrame, lets each tool
 * describe its controls, then turns the output into one mesh and a list of draws. Submit hands
 * those draws to the host's own camera alone. The tools' windows are recorded along the way, and
 * the raycast filter uses them to decide which touches stay away from the game.
 */
#include "engine/gui/gui_host.h"

#include <imgui.h>

#include <bit>

#include "engine/application/frame_phases.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/scene/world.h"
#include "engine/text/font_face.h"
#include "engine/ui/canvas.h"

namespace hueloom {
namespace {

constexpr Vec2 kDesignSize{720, 1280};
constexpr float kFontSize = 24;
constexpr int kAboveAllCanvases = 1'000'000;

const FrameHook kRun(FramePhase::UiRebuild, [] {
  if (GuiHost* host = GuiHost::current()) host->RunFrame();
});

ImGuiStyle StyleFor(float scale) {
  // Starts from a fresh style each time, because ScaleAllSizes multiplies what it finds: scaling
  // the current style again would compound. Sizes must be set before that call.
  ImGuiStyle style;
  style.WindowPadding = {12, 12};
  style.FramePadding = {14, 10};
  style.ItemSpacing = {8, 8};
  style.ScrollbarSize = 26;
  style.WindowRounding = 12;
  style.FrameRounding = style.ChildRounding = 8;
  style.WindowBorderSize = 0;
  style.ScaleAllSizes(scale);
  style.Colors[ImGuiCol_WindowBg] = {0.11f, 0.10f, 0.15f, 1};
  style.Colors[ImGuiCol_Header] = style.Colors[ImGuiCol_HeaderHovered] = {1, 1, 1, 0.14f};
  style.Colors[ImGuiCol_ChildBg] = {0, 0, 0, 0.3f};
  style.Colors[ImGuiCol_Button] = {0.24f, 0.25f, 0.46f, 1};
  style.Colors[ImGuiCol_ButtonHovered] = {0.32f, 0.35f, 0.69f, 1};
  return style;
}

// Window pixels run from the top, and screen pixels from the bottom.
Vec2 Flip(Vec2 point) {
  return {point.x, static_cast<float>(Screen::height()) - point.y};
}

void FeedInput(ImGuiIO& io) {
  const Vec2 pointer = Flip(Input::pointerPosition());
  io.MousePos = {pointer.x, pointer.y};
  // Down while at least one touch is not over; with no touches all_of is true, so the button is
  // up.
  io.MouseDown[0] = !std::ranges::all_of(Input::touches(), &Touch::isOver);
  io.MouseWheel = Input::wheel().y;
  // The library asserts that the time step is above 0, which a frame of no length would break.
  io.DeltaTime = std::max(Time::unscaledDeltaTime(), 1e-4f);
}

}  // namespace

void GuiHost::Add(GuiComponent* component) {
  if (!s_current) {
    SceneObject* const object = SceneObject::Create("[Gui]");
    World::KeepAcrossScenes(object);
    // An unseen graphic over the whole screen, which the host lets take only the touches on its windows.
    object->AddComponent<RectTransform>();
    object->AddComponent<Canvas>()->SetSortingOrder(kAboveAllCanvases);
    object->AddComponent<Graphic>();
    s_current = object->AddComponent<GuiHost>();
  }
  // A tool that is enabled again is moved to the end instead of being listed twice, which would
  // run its OnGui twice a frame.
  std::erase(s_current->m_components, component);
  s_current->m_components.emplace_back(component);
}

void GuiHost::OnWake() {
  ImGui::CreateContext();
  // Keeps the library from reading and writing its settings file; window places live in `places`.
  ImGui::GetIO().IniFilename = nullptr;
  // Promises that VtxOffset is honoured, as BuildDraws does, so a list may outgrow what 16-bit
  // indices reach.
  ImGui::GetIO().BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
  m_mesh = Mesh::Create();

  m_camera = SceneObject::Create("camera", sceneObject())->AddComponent<Camera>();
  m_camera->depth = kAboveAllCanvases;
  m_camera->cullingMask = 0;
  m_camera->clearFlags = Camera::ClearFlags::Nothing;
  SetVisible(true);
}

void GuiHost::OnDestroy() {
  SetVisible(false);
  ImGui::DestroyContext();
  Destroy(m_font);
  Destroy(m_mesh);
}

void GuiHost::RunFrame() {
  FitToScreen();
  FeedInput(ImGui::GetIO());
  windows.clear();
  items.clear();
  // Before NewFrame, so no dead or disabled tool is called below. A disabled one comes back
  // through OnEnable and Add.
  std::erase_if(m_components, [](GuiComponent* tool) { return !tool || !tool->isActiveAndEnabled(); });

  ImGui::NewFrame();
  // Loops over a copy, because OnGui may enable another tool, and Add would then change the list
  // under the loop. The new tool has its first turn in the next frame.
  for (const Ref<GuiComponent>& tool : std::vector(m_components)) Guarded("OnGui", [&] { tool->OnGui(); });
  ImGui::Render();
  BuildDraws();
}

void GuiHost::FitToScreen() {
  const Vec2 size = Screen::size();
  ImGui::GetIO().DisplaySize = {size.x, size.y};
  // Half the height, seen from the screen's centre, makes one world unit one pixel, so the mesh
  // can be built in screen pixels.
  m_camera->orthographicSize = size.y / 2;
  m_camera->transform()->SetPosition(Vec3(size / 2.0f, -10));

  // The tighter direction decides: 1080 x 2400 gives min(1.5, 1.875) = 1.5. The lower bound keeps
  // the font at 6 pixels or more.
  const float scale = std::max(0.25f, std::min(size.x / kDesignSize.x, size.y / kDesignSize.y));
  // m_scale starts at 0, below the lowest scale, so the first frame always builds the style and
  // the font.
  if (std::exchange(m_scale, scale) == scale) return;
  ImGui::GetStyle() = StyleFor(scale);
  BuildFont();
}

void GuiHost::BuildFont() {
  ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
  atlas.Clear();
  ImFontConfig config;
  config.OversampleH = 1;
  config.PixelSnapH = true;
  // The common characters, and those of the tools and the log that are not among them.
  ImFontGlyphRangesBuilder characters;
  characters.AddRanges(atlas.GetGlyphRangesChineseSimplifiedCommon());
  characters.AddText("屏枚频骼");
  ImVector<ImWchar> ranges;
  characters.BuildRanges(&ranges);
  // Without the font there is still the library's own, which lacks Chinese.
  Guarded("Gui", [&] {
    atlas.AddFontFromFileTTF(FontFace::FindFile(FontFace::kChineseFile).c_str(),
                             std::round(kFontSize * m_scale), &config, ranges.Data);
  });

  unsigned char* texels = nullptr;
  Vec2i size{};
  // This call bakes the atlas, with the library's default font if none was added. `ranges` must
  // live until here, since the atlas holds only a pointer to it.
  atlas.GetTexDataAsAlpha8(&texels, &size.x, &size.y);
  Destroy(m_font);
  m_font = Texture2D::Create(size.x, size.y, TextureFormat::Alpha8);
  m_font->SetRegion(0, 0, size.x, size.y, {texels, static_cast<size_t>(size.x * size.y)});
  m_font->Apply(true);
  // The glyphs are baked by now, so the font file's data can go.
  atlas.ClearInputData();
}

void GuiHost::BuildDraws() {
  const ImDrawData& output = *ImGui::GetDrawData();
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  m_draws.clear();
  for (const ImDrawList* list : std::span(output.CmdLists, output.CmdListsCount)) {
    // All lists share one mesh, but each counts its vertices from 0. If the first list has 100,
    // index 3 of the second becomes 103.
    const auto firstVertex = static_cast<uint32_t>(vertices.size());
    for (const ImDrawVert& vertex : list->VtxBuffer) {
      vertices.push_back({.position = Vec3(Flip({vertex.pos.x, vertex.pos.y}), 0),
                          .color = std::bit_cast<Color32>(vertex.col),
                          .uv = {vertex.uv.x, vertex.uv.y}});
    }
    for (const ImDrawCmd& command : list->CmdBuffer) {
      const ImVec4& clip = command.ClipRect;
      // Flipping swaps top and bottom, so the clip's lower edge `w` gives the minimum: on a screen
      // 1000 high, 100 to 300 from the top becomes 700 to 900 from the bottom.
      m_draws.push_back({.mesh = m_mesh,
                         .material = Material::Default(),
                         .mainTexture = m_font,
                         .firstIndex = static_cast<uint32_t>(indices.size()),
                         .indexCount = command.ElemCount,
                         .scissor = Rect::FromMinMax(Flip({clip.x, clip.w}), Flip({clip.z, clip.y}))});
      for (const ImDrawIdx index : std::span(list->IdxBuffer.Data + command.IdxOffset, command.ElemCount)) {
        indices.push_back(firstVertex + command.VtxOffset + index);
      }
    }
  }
  m_mesh->Set(vertices, indices);
}

void GuiHost::Submit(const Camera& camera, DrawList& draws) {
  if (&camera == m_camera) draws.insert(draws.end(), m_draws.begin(), m_draws.end());
}

bool GuiHost::IsRaycastLocationValid(Vec2 screenPoint, const Camera*) const {
  return std::ranges::any_of(windows, [&](const Rect& window) { return window.Contains(Flip(screenPoint)); });
}

}  // namespace hueloom
