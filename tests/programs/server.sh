#!/usr/bin/env bash
# The content server, tried with a real client.
source "$(dirname "$0")/common.sh"

mkdir -p "$work/site/a&b"
echo hello >"$work/site/a&b/it's + me.mp3"
echo secret >"$work/secret"
ln -s ../secret "$work/site/link"
"$bin/wobbletune-server" --site "$work/site" --answers "$work/answers" >"$work/url" &
eventually "the server did not start" test -s "$work/url"
url=$(cat "$work/url")
[[ $url == http://127.0.0.1:* ]] || fail "it listens on $url"
get() { curl --noproxy '*' --path-as-is -sf "$@"; }

[[ $(get "$url/a%26b/it%27s%20%2B%20me.mp3") == hello ]] || fail "a file with an awkward name"
[[ $(get "$url/wobbletune-googleplay/download.php") == "$url/" ]] || fail "the pack lookup"
[[ $(get "$url/wobbletune-googleplay/downloadstory.php") == "$url/StoryFiles/" ]] || fail "the story lookup"
for path in ../secret %2e%2e/secret ..%2fsecret %2E%2E%2Fsecret %252e%252e/secret %u002e%u002e/secret 'a%26b/../../secret' \
    '..\secret' "/$work/secret" link 'a%26b/'; do
    get "$url/$path" && fail "it served $path"
done

post=$url/registration/feedback.php
get -d 'usermessage=hi&sendRequest=parse' "$post" >/dev/null || fail "a small post"
head -c 200000 /dev/zero | tr '\0' x >"$work/large"
get --data-binary "@$work/large" "$post" && fail "a large post"
get --data-binary "@$work/large" -H 'Transfer-Encoding: chunked' "$post" && fail "a large post without a length"
[[ $(cat "$work/answers") == 'usermessage=hi&sendRequest=parse' ]] || fail "the answers were not stored as posted"
