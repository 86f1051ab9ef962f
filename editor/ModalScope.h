#pragma once

// Counts a dialog of the window as open for the length of a scope, so that a
// shutdown that comes meanwhile knows to let the command unwind first.
class ModalScope
{
public:
    explicit ModalScope(int& depth);
    ~ModalScope();
    ModalScope(const ModalScope&) = delete;
    ModalScope& operator=(const ModalScope&) = delete;

private:
    int& depth_;
};
