/*
 * Draws a clip of a picture putting itself together and encodes it frame by frame. Assembly does
 * the costly work once: it cuts and sorts the pieces, renders the picture to one canvas and the
 * unmoving background to another. FrameAt then composes a frame from these and the time alone, so
 * frames do not depend on one another. WriteAssemblyClip steps through the time and hands each
 * bitmap to the encoder.
 */
#include "bake/clip/assembly_clip.h"

#include <algorithm>
#include <numbers>

#include "bake/bake_error.h"
#include "bake/cutter/cutter.h"
#include "engine/codec/video_codec.h"

namespace hueloom::bake {
namespace {

constexpr int kWidth = 648;
constexpr int kHeight = 1152;
constexpr int kFps = 30;
constexpr double kSeconds = 10;

// The timeline, in seconds.
constexpr double kFirstLaunch = 0.3;
// The shine starts here and ends at 9.1, which leaves 0.9 seconds of the finished picture at rest.
constexpr double kLastLanding = 8;
constexpr double kFlight = 0.9;
constexpr double kShine = 1.1;

// The layout, in pixels from the top left. The top stays clear for the video window's controls.
constexpr int kBoardSide = 560;
// Centred across: (648 - 560) / 2 leaves 44 pixels on either side.
constexpr Point kBoardCorner{(kWidth - kBoardSide) / 2.0, 350};
constexpr double kBrandY = 232;
constexpr double kBarY = 992;

constexpr Rgb kBackdrop = Rgb::FromHex(0xFAF5EE);
constexpr Rgb kTrack = Rgb::FromHex(0xEFE6DA);
constexpr Rgb kInk = Rgb::FromHex(0x2E2A3B);
constexpr Rgb kPrimary = Rgb::FromHex(0x525AB1);
constexpr Rgb kCutLine = Rgb::FromHex(0xB0A399);

// Clamped, so it is exactly 0 before the start and exactly 1 from the end on. FrameAt relies on
// this when it compares a flight with 1.
double Progress(double time, double start, double duration) {
  return std::clamp((time - start) / duration, 0.0, 1.0);
}

// From the cutter's plane to pixels from the board's top left.
Point OnBoard(Point p) {
  // The cutter's y grows upwards and cairo's downwards, so y is turned over before scaling.
  return Point{p.x, kPlaneSize - p.y} * (kBoardSide / kPlaneSize);
}

// Only adds to the current path, so that a caller can gather many pieces and fill or stroke them
// together. Starting a new sub-path makes the first cairo_line_to act as a move, with no line from
// the ring before.
void TracePiece(cairo_t* context, const Piece& piece) {
  for (const Ring& ring : piece.rings) {
    cairo_new_sub_path(context);
    for (const Point corner : ring) cairo_line_to(context, OnBoard(corner).x, OnBoard(corner).y);
    cairo_close_path(context);
  }
}

void TraceRoundedBox(cairo_t* context, Point corner, Point size, double radius) {
  constexpr double kQuarter = std::numbers::pi / 2;
  // `low` and `high` hold the centres of the corner arcs. The arcs run from the bottom right by
  // way of the bottom left and top left to the top right, and cairo joins them with straight
  // sides.
  const Point low = corner + Point{radius, radius};
  const Point high = corner + size - Point{radius, radius};
  cairo_new_sub_path(context);
  cairo_arc(context, high.x, high.y, radius, 0, kQuarter);
  cairo_arc(context, low.x, high.y, radius, kQuarter, 2 * kQuarter);
  cairo_arc(context, low.x, low.y, radius, 2 * kQuarter, 3 * kQuarter);
  cairo_arc(context, high.x, low.y, radius, 3 * kQuarter, 4 * kQuarter);
  cairo_close_path(context);
}

void FillRoundedBox(Canvas& canvas, Point corner, Point size, double radius, Rgb color) {
  TraceRoundedBox(canvas.context(), corner, size, radius);
  canvas.SetColor(color);
  cairo_fill(canvas.context());
}

// Cairo fixes the source to the user space in force at this call, so set any transform that should
// carry the picture along before calling this.
void UseAsSource(cairo_t* context, const Canvas& source) {
  cairo_set_source_surface(context, cairo_get_target(source.context()), 0, 0);
}

class Assembly {
 public:
  Assembly(const SvgDocument& picture, int pieceCount, const SvgDocument& logo)
      : m_pieces(CutPicture(ReadShapes(picture), pieceCount).pieces) {
    // From the top down, so that no piece is hidden by those still on their way up.
    std::ranges::sort(m_pieces, std::greater(), [](const Piece& piece) { return piece.label.center.y; });
    // Paper goes underneath first, so parts the drawing leaves transparent are opaque on the
    // pieces too.
    m_colors.Fill(kPaper);
    picture.Render(m_colors.context(), kBoardSide, kBoardSide);
    m_still.Fill(kBackdrop);
    // The brand has to come first: DrawEmptyBoard leaves its shift and its clip to the board on
    // this canvas's context.
    DrawBrand(logo);
    DrawEmptyBoard();
  }

  Bitmap FrameAt(double time) const {
    Canvas frame(kWidth, kHeight);
    cairo_t* const context = frame.context();
    UseAsSource(context, m_still);
    cairo_paint(context);
    DrawProgress(frame, Progress(time, kFirstLaunch, kLastLanding - kFirstLaunch));

    // From here on the origin is the board's corner, which also lines m_colors up with the slots.
    cairo_translate(context, kBoardCorner.x, kBoardCorner.y);
    // One fill for all that have landed leaves no seams between them.
    for (size_t i = 0; i < m_pieces.size(); ++i) {
      if (FlightOf(i, time) == 1) TracePiece(context, m_pieces[i]);
    }
    UseAsSource(context, m_colors);
    cairo_fill(context);
    for (size_t i = 0; i < m_pieces.size(); ++i) {
      const double flight = FlightOf(i, time);
      // Neighbours in the launch order come from opposite sides, odd ones from the right and even
      // ones from the left. They are drawn after the landed pieces and so pass over them.
      if (flight > 0 && flight < 1) DrawFlyingPiece(context, m_pieces[i], flight, i % 2 ? 1 : -1);
    }
    DrawShine(context, Progress(time, kLastLanding, kShine));
    return frame.ToBitmap();
  }

 private:
  // Launches are spread evenly from 0.3 to 8 - 0.9 = 7.1 seconds. With five pieces the middle one
  // has a share of 0.5, so it leaves at 3.7 and lands at 4.6.
  double FlightOf(size_t index, double time) const {
    const double share = static_cast<double>(index) / static_cast<double>(m_pieces.size() - 1);
    return Progress(time, std::lerp(kFirstLaunch, kLastLanding - kFlight, share), kFlight);
  }

  void DrawBrand(const SvgDocument& logo) {
    constexpr char kName[] = "Hueloom";
    constexpr double kLogoSide = 96;
    constexpr double kGap = 24;
    cairo_t* const context = m_still.context();
    cairo_select_font_face(context, "Quicksand", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(context, 72);
    cairo_text_extents_t name;
    cairo_text_extents(context, kName, &name);

    cairo_save(context);
    // Logo, gap and name are centred as one row, for which the name had to be measured first.
    cairo_translate(context, (kWidth - kLogoSide - kGap - name.x_advance) / 2, kBrandY - kLogoSide / 2);
    logo.Render(context, kLogoSide, kLogoSide);
    m_still.SetColor(kInk);
    // y_bearing is negative for letters above the baseline. At -50 the baseline is (96 + 50) / 2 =
    // 73, so the letters span 23 to 73 and their middle is the logo's, 48.
    cairo_move_to(context, kLogoSide + kGap, (kLogoSide - name.y_bearing) / 2);
    cairo_show_text(context, kName);
    cairo_restore(context);
  }

  void DrawEmptyBoard() {
    constexpr Point kRim{14, 14};
    constexpr Point kCard = Point{kBoardSide + 2 * kRim.x, kBoardSide + 2 * kRim.y};
    // The same card 6 pixels lower, of which only a strip below the white one stays visible as its
    // edge.
    FillRoundedBox(m_still, kBoardCorner - kRim + Point{0, 6}, kCard, 20, kTrack);
    FillRoundedBox(m_still, kBoardCorner - kRim, kCard, 20, Rgb{1, 1, 1});

    cairo_t* const context = m_still.context();
    cairo_translate(context, kBoardCorner.x, kBoardCorner.y);
    cairo_rectangle(context, 0, 0, kBoardSide, kBoardSide);
    // Keeps the outer half of the lines off the rim. Clipping also clears the path, so the
    // rectangle itself is not stroked.
    cairo_clip(context);
    for (const Piece& piece : m_pieces) TracePiece(context, piece);
    m_still.SetColor(kCutLine);
    cairo_set_line_width(context, 1.5);
    cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(context);
  }

  static void DrawProgress(Canvas& frame, double done) {
    constexpr Point kSize{400, 14};
    constexpr Point kCorner{(kWidth - kSize.x) / 2, kBarY};
    FillRoundedBox(frame, kCorner, kSize, kSize.y / 2, kTrack);
    // Starts at 14, not 0, because the two round ends need a width of twice their radius. Half way
    // it is (14 + 400) / 2 = 207 wide.
    FillRoundedBox(frame, kCorner, {std::lerp(kSize.y, kSize.x, done), kSize.y}, kSize.y / 2, kPrimary);
  }

  // It comes up from below the frame, turning and growing into its slot.
  void DrawFlyingPiece(cairo_t* context, const Piece& piece, double flight, int side) const {
    // Falls from 1 to 0, fast at first and gently towards the slot: half way through the flight
    // only 0.125 of the way is left.
    const double away = std::pow(1 - flight, 3);
    const Point slot = OnBoard(piece.label.center);
    // In board coordinates: x is 140 or 420 by side, and y is 1152 - 350 + 80 = 882, which is 80
    // pixels below the frame's lower edge.
    const Point start{kBoardSide * (0.5 + side * 0.25), kHeight - kBoardCorner.y + 80};
    const Point at = slot + (start - slot) * away;
    // The calls act on the piece from the last to the first: its slot goes to the origin, it is
    // scaled and turned there, then moved to `place`. At launch it has half its size and is turned
    // by one radian.
    const auto traceAt = [&](Point place) {
      cairo_translate(context, place.x, place.y);
      cairo_rotate(context, side * away);
      cairo_scale(context, 1 - 0.5 * away, 1 - 0.5 * away);
      cairo_translate(context, -slot.x, -slot.y);
      TracePiece(context, piece);
    };

    cairo_save(context);
    // The shadow goes under the piece and closes in from 14 pixels to none as the piece lands.
    traceAt(at + Point{0, 14 * (1 - flight)});
    cairo_set_source_rgba(context, kInk.r, kInk.g, kInk.b, 0.25);
    cairo_fill(context);
    cairo_restore(context);

    cairo_save(context);
    traceAt(at);
    // Set while the piece's transform is in force, so the picture moves, turns and grows with the
    // outline.
    UseAsSource(context, m_colors);
    cairo_fill(context);
    cairo_restore(context);
  }

  // A band of light that crosses the finished picture.
  static void DrawShine(cairo_t* context, double sweep) {
    constexpr double kHalfBand = 90;
    // At 0 the band has yet to reach the board's top left corner and at 1 it has passed the bottom
    // right. Its ends are transparent, so it can be drawn in every frame without showing before or
    // after the sweep.
    const double at = std::lerp(-kHalfBand, kBoardSide + kHalfBand, sweep);
    cairo_pattern_t* const band =
        cairo_pattern_create_linear(at - kHalfBand, at - kHalfBand, at + kHalfBand, at + kHalfBand);
    for (const double stop : {0.0, 0.5, 1.0}) {
      cairo_pattern_add_color_stop_rgba(band, stop, 1, 1, 1, stop == 0.5 ? 0.55 : 0);
    }
    cairo_set_source(context, band);
    // The context holds its own reference to the pattern, so this gives up only ours.
    cairo_pattern_destroy(band);
    cairo_rectangle(context, 0, 0, kBoardSide, kBoardSide);
    cairo_fill(context);
  }

  std::vector<Piece> m_pieces;
  Canvas m_colors{kBoardSide, kBoardSide};
  // All that does not move.
  Canvas m_still{kWidth, kHeight};
};

}  // namespace

void WriteAssemblyClip(const std::string& picture, int pieceCount, const std::string& logo,
                       const Path& file) {
  const Assembly assembly{SvgDocument(picture), pieceCount, SvgDocument(logo)};
  const auto encoder = VideoEncoder::Open(file, kWidth, kHeight, kFps);
  bool written = encoder != nullptr;
  // 300 frames, the last at 299 / 30, about 9.97 seconds.
  for (int frame = 0; written && frame < kSeconds * kFps; ++frame) {
    const Bitmap bitmap = assembly.FrameAt(static_cast<double>(frame) / kFps);
    written = encoder->Add(ConstVideoFrame::TopDown(bitmap.pixels.data(), kWidth, kHeight));
  }
  // When the encoder did not open, `written` is false and Finish is not called on null.
  if (!written || !encoder->Finish()) throw BakeError("cannot encode " + file.string());
}

}  // namespace hueloom::bake
