#include "editor/CommandOutcome.h"

CommandOutcome::CommandOutcome(Kind kind, const QString& message) : kind_(kind), message_(message)
{}

CommandOutcome CommandOutcome::done()
{
    return {Kind::Done, {}};
}

CommandOutcome CommandOutcome::declined()
{
    return {Kind::Declined, {}};
}

CommandOutcome CommandOutcome::failed(const QString& message)
{
    return {Kind::Failed, message};
}
