#include "editor/ModalScope.h"

ModalScope::ModalScope(int& depth) : depth_(depth)
{
    ++depth_;
}

ModalScope::~ModalScope()
{
    --depth_;
}
