// A one-line text question with OK and Cancel behind one function, so that tests can answer it
// through a hook instead of a modal window.
#pragma once

#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace dodovir {

struct TInputRequest {
  QString Caption, Prompt, Value;
};

// The text confirmed with OK, or nothing for Cancel.
using TInputHook = std::function<std::optional<QString>(const TInputRequest&)>;

// Shows a modal box with `value` in its edit field; the confirmed text, or nothing when it was
// cancelled or closed.
std::optional<QString> InputBox(QWidget* parent, const QString& caption, const QString& prompt,
                                const QString& value);

// While a hook is set, InputBox asks it instead of showing a box; an empty hook removes it.
void SetInputHook(TInputHook hook);

}  // namespace dodovir
