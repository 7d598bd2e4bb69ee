/*
 * Builds a whole screen of widgets, with a lit mesh and a particle system among them, and checks
 * it through screenshot pixels, canvas rectangles, the number of draw calls and the error log. The
 * scene is made by a constructor that first shows a tree of nodes, which binds its references, and
 * then sets up the bound objects. One test drives that scene with the wheel and a press; another
 * shows a dialog and a sheet and changes a text to see the layout follow. A disabled test runs the
 * same scene in a window of its own.
 */
#include "engine/core/log.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_loop.h"
#include "support/ui_test.h"

namespace hueloom::test {
namespace {

using namespace kit;

// The light factor is 0.55 + 0.45 times a cosine, so it runs from 0.1 for a face turned straight
// away from the light to 1 for one that faces it, and never brightens the vertex colour. The
// normal goes through the object's matrix without its translation; normalize takes the slab's
// scale back out, which is right only while that scale is the same on all axes.
constexpr std::string_view kLitShader = R"(
@pass
@vertex
void main() {
  gl_Position = _ObjectToClip * vec4(a_position, 1.0);
  vec3 normal = normalize(mat3(_ObjectToWorld) * a_normal);
  v_color = vec4(a_color.rgb * (0.55 + 0.45 * dot(normal, normalize(vec3(-0.3, 0.5, -1.0)))), 1.0);
}
@fragment
void main() { o_color = v_color; }
)";

// A tilted tile with three of its faces showing.
void AddSlab(SceneObject* object) {
  // The faces share edges but not vertices: each brings four corners of its own. A normal worked
  // out from the triangles then belongs to a single face, and the edges stay sharp instead of
  // being shaded smoothly across.
  VertexHelper faces;
  const auto face = [&faces](std::array<Vec3, 4> corners) {
    // One colour serves all three faces, so only the shader's light tells them apart.
    const Color32 color = Color32::From(theme::kCoral);
    faces.AddQuad({Vertex{corners[0], color}, {corners[1], color}, {corners[2], color}, {corners[3], color}});
  };
  // The order of the corners decides where a face looks. The cross product of its first two edges
  // points out of the slab: here (2, 0, 0) x (0, -2, 0) = (0, 0, -4), towards -z, where most of
  // the light comes from. The next two give -y for the bottom and +x for the right side. Corners
  // listed the other way round would turn the normal inwards.
  face({Vec3{-1, 1, 0}, {1, 1, 0}, {1, -1, 0}, {-1, -1, 0}});
  face({Vec3{-1, -1, 0}, {1, -1, 0}, {1, -1, 0.4}, {-1, -1, 0.4}});
  face({Vec3{1, 1, 0}, {1, 1, 0.4}, {1, -1, 0.4}, {1, -1, 0}});

  auto* slab = SceneObject::Create("slab", object)->AddComponent<MeshRenderer>();
  slab->mesh = Mesh::Create();
  slab->mesh->Set(faces.vertices, faces.indices);
  // The faces are given positions and colours only, while the shader reads a_normal, so the
  // normals have to be worked out after Set has supplied the triangles.
  slab->mesh->RecalculateNormals();
  slab->sharedMaterial = Material::Create(Shader::Define("Test/Lit", kLitShader));
  slab->sortingOrder = 1;
  // The corners lie between -1 and 1, so the slab is 120 units wide and high and 0.4 x 60 = 24
  // deep before it is turned, well inside the stage of 260.
  slab->transform()->SetLocalScale(60);
  slab->transform()->SetLocalEulerAngles({35, 30, 0});
}

// The emitter loops because the screenshot comes about 1.2 seconds after the scene is built, past
// the duration of 1. Its sorting order of 2 puts the pieces over the slab, which has 1.
void AddConfetti(SceneObject* object) {
  auto* confetti = SceneObject::Create("confetti", object)->AddComponent<ParticleSystem>();
  confetti->settings = {.rate = 40,
                        .duration = 1,
                        .loop = true,
                        .radius = 80,
                        .speed = {40, 90},
                        .size = {12, 18},
                        .aspect = 0.5f,
                        .rotation = {0, 360}};
  confetti->settings.colors = {theme::kGold, theme::kPrimary, theme::kGreen};
  confetti->sortingOrder = 2;
  confetti->Play();
}

// One of everything that the engine draws.
struct Showcase {
  // ShowNodes has to come before the lines that use `progress`, `sound` and `stage`: these
  // references are empty until the nodes named in As have been built.
  explicit Showcase(Canvas* canvas) {
    Nodes rows;
    for (const char* icon :
         {"sound", "music", "vibration", "numbers", "touch", "mail", "shield", "help", "star"}) {
      const std::string sprite = std::string("icon_") + icon;
      // The size is read before the row is added, so rows 0, 1 and 2 get a switch and the other
      // six have none.
      rows.push_back((rows.size() < 3 ? ListRow(sprite, icon, Switch()) : ListRow(sprite, icon)).Name(icon));
      // The size is 1 only just after the first push, so `sound` is bound to the first row, one of
      // those with a switch.
      if (rows.size() == 1) rows.back().As(sound);
    }
    ShowNodes(canvas->sceneObject(), [&] {
      return Nodes{
          Column(
              {
                  TopBar({IconButton("icon_back")}, Title("Hueloom"),
                         {IconButton("icon_wand", Style::Gold)
                              .Add({Badge("6", theme::kInk).At(Anchor::UpperRight, -12, -12)}),
                          IconButton("icon_settings")}),
                  Column({
                             Card({
                                 Label("Place <color=#525AB1>every piece</color> to finish, <i>or</i> wave "
                                       "the <size=60><b>wand</b></size>. "
                                       "把每一块<color=#F0605D>拼图</color>放到正确的位置，完成整幅图画。"),
                                 Row({ProgressBar().Grow().As(progress),
                                      Value("48%", theme::kCaptionSize, theme::kMuted)}),
                             }),
                             Row({Stack().Size(260).As("stage", stage), Spinner(), Badge("New"),
                                  Caption("Updated in 09:41:07")})
                                 .Gap(48),
                             ScrollColumn(rows)
                                 .Gap(0)
                                 .Pad(48, 0)
                                 .Background(theme::kCard, 36)
                                 .Shadow()
                                 .Clip(36)
                                 .Grow()
                                 .As("list", list),
                             Row({PillButton("Save", Style::Plain, "icon_save").Grow(),
                                  PillButton("Share", Style::Plain, "icon_share").Grow()}),
                             PillButton("Continue").As("continue_btn", button),
                         })
                      .Pad(48, 0, 48, 64)
                      .Gap(36)
                      .Grow(),
              })
              .Gap(0)
              .Fill()};
    });
    // The fill matches the "48%" beside the bar, which is fixed text: change one and the other
    // must be changed by hand.
    progress->SetFillAmount(0.48f);
    sound->SetIsOn(true);
    AddSlab(stage);
    AddConfetti(stage);
  }

  Ref<Toggle> sound;
  Ref<Image> progress;
  Ref<SceneObject> stage;
  Ref<ScrollRect> list;
  Ref<Button> button;
};

using ShowcaseTest = UiTest;

// The wheel needs its second to bring the content to rest at 55 before the press begins. The
// button is still held when the picture is taken, since its shrunken state is what the pixels are
// to show.
TEST_F(ShowcaseTest, DrawsEveryKindOfThingInFewDrawsAndAnswersThePointer) {
  Showcase scene(canvas);
  const Rect list = CanvasRect("list");
  // Read before the press, so the points tested below are measured from the edge of the button at
  // its full size.
  const Rect button = CanvasRect("continue_btn");
  Wheel(Px(540, list.center().y), -0.25f);
  RunSeconds(1);
  Press(Px(540, button.center().y));
  RunSeconds(0.2);

  const Bitmap shot = TakeShot("showcase");
  EXPECT_NEAR(scene.list->content->anchoredPosition().y, 55, 0.1);
  // Together these two lines bracket the shrinking: 50 units in from the old left edge the button
  // still shows, while 8 units in it has drawn back.
  EXPECT_TRUE(Shows(shot, {button.x + 50, button.center().y}, theme::kPrimary));
  EXPECT_FALSE(Shows(shot, {button.x + 8, button.center().y}, theme::kPrimary, 60))
      << "it shrinks when pressed";
  EXPECT_FALSE(Shows(shot, CanvasRect("stage").center(), theme::kPaper, 60)) << "the slab";
  // A limit on draws catches a change that breaks up the batches even if the picture stays the
  // same.
  EXPECT_LE(RenderLoop::drawCalls(), 16);
  EXPECT_EQ(Log::errorCount(), 0);
}

TEST_F(ShowcaseTest, DialogsAndSheetsGrowWithTheirText) {
  Ref<Text> message;
  Show([&] {
    return Nodes{
        Box(Color::Black().WithAlpha(0.6f)),
        Dialog({
                   Title("Sure to Delete?"),
                   Value("Gone.").TextColor(theme::kMuted).As(message),
                   Row({PillButton("Cancel", Style::Soft).Grow().Name("no"),
                        PillButton("Delete", Style::Danger).Grow().Name("yes")}),
                   CloseButton(),
               })
            .At(Anchor::UpperCenter, 0, 200),
        Sheet({
            Title("设置"),
            Column(
                {ListRow("icon_music", "音乐", Switch()), Divider(),
                 ListRow("icon_shield",
                         "A label far too long for the room that its row can give it, even when it shrinks")})
                .Gap(0),
            PillButton("Free wands", Style::Gold, "icon_video"),
            PillButton("Not now", Style::Bare),
            CloseButton(),
        }),
    };
  });
  // Measured while the message is the single line "Gone.", as the base for the growth checked
  // below.
  const float height = CanvasRect("dialog").height;
  message->SetText("This picture and your progress on it will be removed from My Puzzles.");
  RunFrames();
  TakeShot("dialog_and_sheet");

  // The longer message wraps to one line more, and a line is 1.25 times the font size; the dialog
  // must grow by that much, give or take a unit.
  EXPECT_NEAR(CanvasRect("dialog").height, height + theme::kBodySize * 1.25f, 1);
  EXPECT_EQ(CanvasRect("no").width, CanvasRect("yes").width);
  EXPECT_EQ(CanvasRect("sheet").yMax(), 1920);
  EXPECT_EQ(Log::errorCount(), 0);
}

// To try it by hand: test_engine --gtest_also_run_disabled_tests --gtest_filter='*InARealWindow'
TEST(Showcase, DISABLED_InARealWindow) {
  // The engine is declared first so that it exists when the canvas is made and is destroyed only
  // after the scene has let go of its references.
  Engine engine(WindowOptions{});
  Showcase scene(MakeCanvas());
  engine.Run();
}

}  // namespace
}  // namespace hueloom::test
