#pragma once

#include <QString>

#include <QCoro/QCoroTask>

class QWidget;

namespace velto {

// A question asked before something is deleted.
struct DeletionQuestion {
    QString title;
    QString text;
    // The words that name the deletion: "삭제", "나가기", "지우기".
    QString action;
    QString actionKey;
    QString dialogKey;
};

// Asks with "취소" and the action, in that order, "취소" quiet and the action in the error colour. True only when
// the action was chosen; "취소" and a dismissed dialog are no.
[[nodiscard]] QCoro::Task<bool> confirmDeletion(const QWidget *context, DeletionQuestion question);

} // namespace velto
