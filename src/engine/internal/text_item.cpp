/*
 * Turns a text and its properties into one painted picture. Reflow parses the text and measures it
 * unwrapped, then Place wraps or shrinks it to the item's size, and BuildQuads paints the outcome
 * into an image. parsed_, flow_ and raises_ share one numbering of the characters, so they must
 * come from the same text. A change of size enters at Place, and raising a character needs only a
 * repaint.
 */
#include "engine/internal/text_item.h"

#include <algorithm>

#include <QPainter>
#include <QPainterPath>

#include "engine/assets/atlas.h"
#include "engine/internal/bitmap_access.h"
#include "engine/internal/convert.h"

namespace qelmara::engine {
namespace {

constexpr qreal kShrinkStep = 2;
constexpr qreal kSmallestShrink = 0.55;
// Shrinking stops at the smallest size the design lets a player read.
constexpr qreal kSmallestReadable = 30;
constexpr qreal kInkMarginEms = 0.2;

// A negative spare is shared as well: centred, -20 gives -10, so the overflow sticks out equally
// on both sides.
qreal AlignedOffset(qreal spare, bool centered, bool atEnd) {
  return std::round(centered ? spare / 2 : atEnd ? spare : 0);
}

void PaintSprite(QPainter& painter, const StyledChar& character) {
  const Sprite sprite = FindSprite({}, character.sprite.toStdString());
  if (!sprite) return;
  const qreal em = character.style.size;
  const qreal side = em * TextFlow::kSpriteScale;
  const QImage image =
      BitmapAccess::Image(sprite).scaled(qRound(side), qRound(side), Qt::KeepAspectRatio, Qt::SmoothTransformation);
  // At size 30 the side is 36 and the centre lies at (18, -10.5) from the start of the baseline; a
  // picture that is not square is centred there too.
  const QPointF center(side / 2, -em * TextFlow::kMiddleAboveBaseline);
  painter.drawImage(center - QRectF(image.rect()).center(), image);
}

}  // namespace

void TextItem::componentComplete() {
  GraphicItem::componentComplete();
  Reflow();
}

void TextItem::geometryChange(const QRectF& now, const QRectF& before) {
  GraphicItem::geometryChange(now, before);
  // Without shrinking, the height only shifts the lines, which Origin works out when painting.
  const bool matters = now.width() != before.width() || (shrinkToFit_ && now.height() != before.height());
  if (matters && isComponentComplete()) Place();
}

RichText TextItem::ParseAt(qreal size) const {
  CharStyle base;
  base.size = size;
  base.bold = bold_;
  return ParseRichText(text_, base, richText_);
}

TextFlow::Options TextItem::FlowOptions(qreal wrapWidth) const {
  // An unset width follows the text's own, so percent columns get 0 instead of a width that would
  // depend on them.
  return {fontFamily_, lineHeight_, letterSpacing_, wrapWidth, widthValid() ? width() : 0, tabStop_};
}

void TextItem::Reflow() {
  // Until completion, properties are still being set; waiting lets the text be laid out once with
  // all of them.
  if (!isComponentComplete()) return;
  parsed_ = ParseAt(fontSize_);
  raises_.assign(parsed_.chars.size(), 0);
  flow_ = TextFlow(parsed_, FlowOptions(0));
  // Kept before setImplicitWidth, which may resize the item and so enter Place through
  // geometryChange.
  naturalWidth_ = flow_.size().width();
  setImplicitWidth(naturalWidth_);
  Place();
}

void TextItem::Place() {
  // Shrinking text wraps only when it has a height of its own to fit into.
  const bool wraps = wrap_ && width() < naturalWidth_ && (!shrinkToFit_ || heightValid());
  const TextFlow::Options options = FlowOptions(wraps ? width() : 0);
  // An earlier call may have left parsed_ at a shrunk size.
  if (shrinkToFit_) parsed_ = ParseAt(fontSize_);
  flow_ = TextFlow(parsed_, options);
  const qreal fullHeight = flow_.size().height();
  // A fontSize of 60 tries 58 down to 34, as 60 * 0.55 = 33; 36 stops at 30, and 30 or less is not
  // shrunk at all. Text that still overflows stays at the last size tried.
  for (qreal size = fontSize_ - kShrinkStep;
       shrinkToFit_ && Overflows() && size >= std::max(fontSize_ * kSmallestShrink, kSmallestReadable);
       size -= kShrinkStep) {
    parsed_ = ParseAt(size);
    flow_ = TextFlow(parsed_, options);
  }
  // This is the height of the unshrunk text, so shrinking does not alter what the item asks for.
  setImplicitHeight(fullHeight);
  update();
}

bool TextItem::Overflows() const {
  const bool tooTall = heightValid() && flow_.lines().size() > 1 && flow_.size().height() > height();
  return tooTall || flow_.size().width() > width() + 1;
}

// Raises last until the next Reflow, which sets them all to zero.
void TextItem::RaiseChar(size_t index, qreal by) {
  if (index >= raises_.size() || raises_[index] == by) return;
  raises_[index] = by;
  update();
}

// The left end of the character's baseline.
QPointF TextItem::Origin(size_t index) const {
  const TextFlow::Place& place = flow_.places()[index];
  const TextFlow::Line& line = flow_.lines()[place.line];
  const qreal left = AlignedOffset(width() - line.width, horizontalAlignment_ & Qt::AlignHCenter,
                                   horizontalAlignment_ & Qt::AlignRight);
  const qreal top = AlignedOffset(height() - flow_.size().height(), verticalAlignment_ & Qt::AlignVCenter,
                                  verticalAlignment_ & Qt::AlignBottom);
  return {left + place.x, top + line.baseline - parsed_.chars[index].style.raise - raises_[index]};
}

QRectF TextItem::CharRect(size_t index) const {
  const TextFlow::Place& place = flow_.places()[index];
  const TextFlow::Line& line = flow_.lines()[place.line];
  return {Origin(index) - QPointF(0, line.baseline - line.top), QSizeF(place.advance, line.height)};
}

// Neighbours that look alike and follow each other plainly are drawn in one go.
size_t TextItem::RunEnd(size_t first, size_t count) const {
  const auto isPlain = [&](size_t i) {
    const StyledChar& character = parsed_.chars[i];
    return character.sprite.isEmpty() && character.code >= ' ' && character.style.rotation == 0 && raises_[i] == 0;
  };
  size_t end = first + 1;
  // The font carries no letter spacing, so spaced text is painted one character at a time at its
  // own place.
  if (!isPlain(first) || letterSpacing_ != 0) return end;
  while (end < count && isPlain(end) && !parsed_.chars[end].column &&
         parsed_.chars[end].style == parsed_.chars[first].style &&
         flow_.places()[end].line == flow_.places()[first].line) {
    ++end;
  }
  return end;
}

void TextItem::PaintRun(QPainter& painter, size_t first, size_t end, bool asOutline) const {
  const StyledChar& head = parsed_.chars[first];
  if (head.code < ' ') return;
  QString run;
  for (size_t i = first; i < end; ++i) run += QChar::fromUcs4(parsed_.chars[i].code);

  painter.save();
  // Turned characters come one to a run, so the first advance gives the centre to turn about.
  // QPainter turns clockwise, hence the minus below.
  const QPointF middle(flow_.places()[first].advance / 2, -head.style.size * TextFlow::kMiddleAboveBaseline);
  painter.translate(Origin(first) + middle);
  painter.rotate(-head.style.rotation);
  painter.translate(-middle);
  if (!head.sprite.isEmpty()) {
    if (!asOutline) PaintSprite(painter, head);
  } else if (asOutline) {
    QPainterPath path;
    path.addText(0, 0, flow_.FontFor(head.style), run);
    // The pen straddles the glyph's edge: an outline of 2 needs a pen of 4, whose inner half the
    // fill then covers.
    painter.strokePath(path, QPen(outlineColor_, outlineWidth_ * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  } else {
    painter.setFont(flow_.FontFor(head.style));
    // rgb() drops the alpha, which the quad's tint applies once to the whole picture.
    painter.setPen(head.style.color.value_or(QColor(color_.rgb())));
    painter.drawText(QPointF(), run);
  }
  painter.restore();
}

std::vector<Quad> TextItem::BuildQuads() {
  // Characters beyond the limit were placed too, so revealing them moves nothing.
  const size_t count =
      maxVisibleCharacters_ < 0 ? parsed_.chars.size() : std::min<size_t>(maxVisibleCharacters_, parsed_.chars.size());
  QRectF ink;
  for (size_t i = 0; i < count; ++i) {
    const qreal margin = parsed_.chars[i].style.size * kInkMarginEms + outlineWidth_;
    ink |= CharRect(i).adjusted(-margin, -margin, margin, margin);
  }
  const QRect area = ink.toAlignedRect();
  if (area.isEmpty()) return {};

  QImage image(area.size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
  painter.translate(-area.topLeft());
  // All outlines come before all fills, so that no outline covers a neighbour's fill.
  for (const bool asOutline : {true, false}) {
    if (asOutline && outlineWidth_ <= 0) continue;
    for (size_t first = 0, end = 0; first < count; first = end) {
      end = RunEnd(first, count);
      PaintRun(painter, first, end, asOutline);
    }
  }
  painter.end();
  // The colour's alpha fades tagged colours and inline pictures too.
  const PictureLook look{.tint = qRgba(255, 255, 255, color_.alpha()), .gray = gray_, .cached = false};
  return {{BitmapAccess::Wrap(image), image.rect(), area, look}};
}

}  // namespace qelmara::engine
