// The program's message boxes behind one function, so that tests can answer them through a hook
// instead of a modal window.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace dodovir {

enum class TMsgIcon { Information, Exclamation, Question, Error };
enum class TMsgButtons { Ok, YesNoCancel, YesNo, OkCancel };
enum class TMsgResult { Ok, Yes, No, Cancel };

struct TMessageRequest {
  QString Caption, Text;
  TMsgIcon Icon = TMsgIcon::Information;
  TMsgButtons Buttons = TMsgButtons::Ok;
};

using TMessageHook = std::function<TMsgResult(const TMessageRequest&)>;

// Shows a modal box and returns the button chosen; closing the box counts as Cancel where there
// is one, otherwise as No or Ok.
TMsgResult ShowMessage(QWidget* parent, const QString& caption, const QString& text, TMsgIcon icon,
                       TMsgButtons buttons = TMsgButtons::Ok);

// While a hook is set, ShowMessage asks it instead of showing a box; an empty hook removes it.
void SetMessageHook(TMessageHook hook);

}  // namespace dodovir
