/*
 * Keeps `text_` in step with a Qt text editor inside the layout. Typing and SetText() both end in
 * SetTextWithoutNotify(), which applies the limit, stores the text and corrects the editor if it
 * differs.
 */
#include "engine/widgets/input_field.h"

#include <private/qquicktextinput_p.h>

#include "base/diagnostics/log.h"
#include "engine/internal/convert.h"
#include "engine/internal/node_impl.h"
#include "engine/internal/scene.h"

namespace qelmara::engine {
namespace {

QQuickTextInput& EditorOf(const Node& field) {
  return dynamic_cast<QQuickTextInput&>(ItemOf(*field.GetNode("editor")));
}

}  // namespace

void InputField::OnCreated() {
  QQuickTextInput* editor = &EditorOf(*this);
  // The layout's initial text is taken before the signals are connected, so it reaches no handler.
  text_ = editor->text().toStdString();
  // Handlers run inside Qt's event delivery, which exceptions must not cross.
  const auto on = [&](auto qtSignal, Action action) {
    QObject::connect(editor, qtSignal, &impl().connections, [action] { RunGuarded("[InputField]", action); });
  };
  on(&QQuickTextInput::textChanged, [this] { TakeEditedText(); });
  on(&QQuickTextInput::editingFinished, [this] { Invoke(onEndEdit_, text()); });
  on(&QQuickTextInput::accepted, [this] { Invoke(onSubmit_, text()); });
}

// A Qt text input that loses active focus reports the end of editing, so `onEndEdit_` can run from
// here.
void InputField::OnDisable() { EditorOf(*this).setFocus(false); }

std::string InputField::Accepted(std::string_view text) const {
  std::u32string accepted = ToQt(text).toStdU32String();
  // Counted in UTF-32 code points, so the cut never splits a surrogate pair.
  if (characterLimit() > 0 && std::ssize(accepted) > characterLimit()) accepted.resize(characterLimit());
  return QString::fromStdU32String(accepted).toStdString();
}

void InputField::TakeEditedText() { SetText(EditorOf(*this).text().toStdString()); }

void InputField::SetText(std::string_view text) {
  const std::string before = text_;
  SetTextWithoutNotify(text);
  if (text_ != before) Invoke(onValueChanged_, this->text());
}

void InputField::SetTextWithoutNotify(std::string_view text) {
  // Stored before the editor is touched, because setText() emits textChanged and comes back here
  // through TakeEditedText(). With a limit of 3, typing "abcd" stores "abc"; the nested call finds
  // no change, and the outer SetText() notifies once.
  text_ = Accepted(text);
  // Setting the same text again would end a composition.
  if (EditorOf(*this).text() != ToQt(text_)) EditorOf(*this).setText(ToQt(text_));
}

void InputField::Focus() {
  if (interactable()) EditorOf(*this).forceActiveFocus();
}

void InputField::OnPointerClick(PointerEvent& event) {
  Focus();
  const QPointF at = EditorOf(*this).mapFromItem(&Scene::Current().canvas(), ScreenToCanvas(event.position));
  // Untyped parameters of a QML function are passed as QVariant.
  QMetaObject::invokeMethod(&ItemOf(*this), "placeCursor", Q_ARG(QVariant, at));
}

}  // namespace qelmara::engine
