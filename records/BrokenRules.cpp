/*
 * Keeps two parallel lists, rule names and their descriptions, at matching indexes; RuleBroken
 * adds or drops a pair and signals, and BrokenRulesString joins the descriptions in the order the
 * rules broke.
 */
#include "records/BrokenRules.h"

void BrokenRules::RuleBroken(const QString& rule, bool isBroken, const QString& description) {
    QString text = description;
    if (text.isEmpty()) {
        // The number is the count before this rule is added: with two rules held, rule X gets "#2
        // (X)".
        text = QStringLiteral("< No Description Given #%1  (%2) >").arg(Count()).arg(rule);
    }
    const qsizetype index = rules_.indexOf(rule);
    if (isBroken) {
        if (index < 0) {
            rules_.append(rule);
            descriptions_.append(text);
        }
        // Sent on every broken report, even when the rule was already held and nothing was added.
        Q_EMIT BrokenRule();
        return;
    }
    if (index >= 0) {
        rules_.removeAt(index);
        descriptions_.removeAt(index);
    }
    if (rules_.isEmpty()) {
        // Sent whenever the list ends up empty, even if it was already empty before this call.
        Q_EMIT NoBrokenRules();
    }
}

QString BrokenRules::BrokenRulesString(bool withBullets) const {
    QString result;
    for (const QString& description : descriptions_) {
        if (withBullets) {
            result += QChar(0x2022) + QStringLiteral("  ");
        }
        result += description + QStringLiteral("\r\n\r\n");
    }
    return result;
}
