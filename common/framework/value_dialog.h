// What a window needs of the value-entry dialog, declared here so that the windows' framework
// does not depend on the shell that provides the dialog: the shell's dialog implements it.
#pragma once

class ValueDialog {
public:
    virtual ~ValueDialog() = default;

    // The field being filled holds its value to at most `limit` in size itself, with the range
    // message: the dialog leaves that limit to the field rather than applying its own first.
    virtual void SetFieldLimit(double limit) = 0;
};
