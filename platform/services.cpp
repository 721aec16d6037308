// The answer a message box gives by default.
#include "platform/services.h"

namespace vexo {

// Keeps the wanted button only when the box has it. With defaultButton left at Ok, a YesNo box
// therefore answers Yes.
MessageResult DefaultAnswer(const MessageRequest& request) {
    const MessageResult wanted = request.defaultButton;
    switch (request.buttons) {
        case MessageButtons::Ok:
            return MessageResult::Ok;
        case MessageButtons::OkCancel:
            return wanted == MessageResult::Cancel ? wanted : MessageResult::Ok;
        case MessageButtons::YesNo:
            return wanted == MessageResult::No ? wanted : MessageResult::Yes;
        case MessageButtons::YesNoCancel:
            return (wanted == MessageResult::No || wanted == MessageResult::Cancel)
                       ? wanted
                       : MessageResult::Yes;
    }
    // Reached only when buttons holds a value outside the enumerators, since every case above
    // returns.
    return MessageResult::Ok;
}

}  // namespace vexo
