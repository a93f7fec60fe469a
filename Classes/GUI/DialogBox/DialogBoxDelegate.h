#pragma once

#include <string>

class DialogBox;

/// Hears how a dialog box is read. Pages count from 1.
class DialogBoxDelegate {
public:
    virtual ~DialogBoxDelegate() = default;

    virtual void dialogBoxAllTextFinished(DialogBox*) {}
    virtual void dialogBoxCurrentTextPageStarted(DialogBox*, int /*page*/) {}
    virtual void dialogBoxCurrentTextPageFinished(DialogBox*, int /*page*/) {}
    virtual void dialogBoxChoiceSelected(DialogBox*, const std::string& /*text*/, int /*index*/) {}
};
