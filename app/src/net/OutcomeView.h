#pragma once

#include "net/Reply.h"
#include "net/Rule.h"

#include <QString>

namespace net {

// Shows the customer what a call came to when it did not succeed; the popup
// layer provides it, so that call sites only say what success does.
class OutcomeView
{
public:
    virtual ~OutcomeView() = default;
    virtual void show(const Rule& rule, Rule::Verdict verdict, const Reply& reply,
                      const QString& status) = 0;
};

} // namespace net
