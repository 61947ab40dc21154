/*
 * Looks up Qt's source texts in a small fixed table, by context and English text, and hands back
 * the Korean. The disambiguation and the count play no part in the match.
 */
#include "qt_korean_texts.h"

#include <cstring>

namespace velto {

namespace {

struct QtText {
    const char *context;
    const char *source;
    const char *korean;
};

// As Qt 6.4 writes them, with Qt's own line breaks and place providers.
const QtText kTexts[] = {
    {"QAbstractFileIconProvider", "Drive", "드라이브"},
    {"QAbstractFileIconProvider", "Folder", "폴더"},
    {"QAbstractFileIconProvider", "File", "파일"},
    {"QAbstractFileIconProvider", "Shortcut", "바로 가기"},
    {"QAbstractFileIconProvider", "Unknown", "알 수 없음"},
    {"QFileDialog", "%1\nDirectory not found.\nPlease verify the correct directory name was given.",
     "%1\n폴더를 찾지 못했어요.\n폴더 이름을 확인해 주세요."},
    {"QFileDialog", "%1\nFile not found.\nPlease verify the correct file name was given.",
     "%1\n파일을 찾지 못했어요.\n파일 이름을 확인해 주세요."},
    {"QFileDialog", "'%1' is write protected.\nDo you want to delete it anyway?",
     "'%1'은(는) 쓰기가 막혀 있어요.\n그래도 지울까요?"},
    {"QFileDialog", "%1 already exists.\nDo you want to replace it?", "%1이(가) 이미 있어요.\n바꿀까요?"},
};

} // namespace

QString QtKoreanTexts::translate(const char *context, const char *sourceText, const char *, int) const
{
    for (const QtText &text : kTexts) {
        // Both must match to the byte, line breaks and %1 included. strcmp needs non-null strings
        // on both sides.
        if (std::strcmp(text.context, context) == 0 && std::strcmp(text.source, sourceText) == 0)
            return QString::fromUtf8(text.korean);
    }
    // A null string tells Qt that this translator has no answer, so it goes on to the next one
    // installed.
    return {};
}

} // namespace velto
