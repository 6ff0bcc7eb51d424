/*
 * Builds two complete HTML pages as strings. A shared template wraps a title and a body in the
 * same head and style, and each public function supplies English text followed by a Korean
 * section. The text depends on nothing but constants, so the HTTP server builds each page once, in
 * its constructor, and serves that string to every request.
 */
#include "local_server/pages.h"

namespace local_server {
namespace {

// Joins the parts without escaping, so both arguments must already be valid HTML. The title is
// used twice, for the browser's tab and as the heading.
std::string page(const std::string& title, const std::string& body) {
    return "<!DOCTYPE html><html lang=\"en\"><meta charset=\"utf-8\">"
           "<meta name=\"viewport\" content=\"width=device-width\"><title>Horde: " +
           title +
           "</title><style>body{max-width:38em;margin:3em auto;padding:0 1em;font:17px/1.6 sans-serif;"
           "background:#1d1f1c;color:#eee8e1}h1,h2{color:#9fce5a}</style><h1>" +
           title + "</h1>" + body + "</html>";
}

}  // namespace

// The 30 days and the reset hour are plain text here, so a change to either rule must be repeated
// in both languages.
std::string noticePage() {
    return page("Notice", R"html(
<p>Welcome to the horde. A gift of hearts waits in a new player's message box for 30 days.</p>
<p>The dungeons open again every day at 00:00 UTC.</p>
<p>This server runs on your own computer, so the rankings list only those who have played here, and a cloud save is a
second copy in the same data folder.</p>
<section lang="ko"><h2>공지</h2>
<p>환영합니다. 새 플레이어의 메시지함에는 하트 선물이 30일 동안 보관됩니다.</p>
<p>던전은 매일 00:00(UTC)에 초기화됩니다.</p>
<p>이 서버는 사용자의 컴퓨터에서 실행됩니다. 랭킹에는 이곳에서 플레이한 기록만 표시되며, 클라우드 저장은 같은 데이터
폴더에 보관되는 사본입니다.</p></section>)html");
}

std::string privacyPage() {
    // The same constant limits the event table in takeEvent(), so the number shown in both
    // languages follows what is really kept.
    const std::string events = std::to_string(kKeptEvents);
    return page("Privacy", R"html(
<p>This server runs inside the game, can be reached only from this computer, and sends nothing anywhere.</p>
<p>It keeps one file in the game's data folder, with your player id and nickname; your login kind and its id; your
language, time-zone offset and push settings; your milestones, scores, dungeon plays and gifts; any save that you
upload; and the latest )html" + events +
                               R"html( game events (starts, conquests, purchases, videos and errors), each with
the installation's random id. Deleting the data folder erases all of it, along with your game.</p>
<section lang="ko"><h2>개인정보</h2>
<p>이 서버는 게임 안에서 실행되고 이 컴퓨터에서만 접속할 수 있으며, 어떤 정보도 외부로 보내지 않습니다.</p>
<p>데이터 폴더의 파일 하나에 플레이어 ID와 닉네임, 로그인 종류와 ID, 언어·시간대·알림 설정, 진행 기록·점수·던전
기록·선물, 업로드한 저장 데이터, 그리고 무작위 설치 ID가 포함된 최근 게임 이벤트 )html" +
                               events +
                               R"html(건을 보관합니다. 데이터 폴더를 삭제하면 게임 기록과 함께 모두 지워집니다.</p>
</section>)html");
}

}  // namespace local_server
