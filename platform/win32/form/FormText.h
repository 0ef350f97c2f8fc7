#pragma once

#include "form/FormObject.h"

#include <string_view>

namespace platform {

// The text of a form description, one object or property a line:
//
//   object Form1: TForm1
//     windowTitle = 'Tirelon'
//     Left = 566
//     object Label1: TLabel
//       text = 'it''s'#10'two lines'
//       buddy = Edit1
//     end
//   end
//
// Values are integers (decimal, or hexadecimal after "$"), names, and
// texts in single quotes (a quote doubled inside) joined with characters
// given by their code after "#". Texts are UTF-8.
class FormText {
public:
    // The description's one object; raises EReadError, naming the line,
    // where the text is not a description.
    static FormObject parse(std::string_view text);
};

} // namespace platform
