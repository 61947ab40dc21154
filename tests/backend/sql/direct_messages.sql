-- One-to-one rooms: opening, sending, the room list, reading, deleting and pinning.
begin;

select t.sign_up('a');
select t.sign_up('b');
select t.sign_up('stranger');
select t.befriend('a', 'b');

select t.act_as('a');
select t.remember('room', public.get_or_create_dm(t.id('b')));
select t.expect_equal(public.get_or_create_dm(t.id('b')), t.id('room'), 'the same room the second time');
select t.act_as('b');
select t.expect_equal(public.get_or_create_dm(t.id('a')), t.id('room'), 'the same room from the other side');

select t.expect_error($$select public.get_or_create_dm(t.id('stranger'))$$, 'not friends');
select t.expect_error($$select public.get_or_create_dm(t.id('b'))$$, 'invalid user');

-- An empty room is listed without a last message.
select t.expect_equal((other_id, other_nickname, can_send, unread, last_at)::text,
                      (t.id('a'), 'a', true, 0, null::timestamptz)::text, 'a new room')
from public.my_conversations();

select t.act_as('a');
select public.send_message(t.id('room'), '안녕');
select public.send_message(t.id('room'), '  뭐 해?  ');
select t.expect_error($$select public.send_message(t.id('room'), '   ')$$, 'empty message');
select public.send_event_card(t.id('room'),
  '{"title": "회의", "start": "2025-03-05T09:00:00", "end": "2025-03-05T10:00:00", "allDay": false, "color": 4291322426}');

select t.expect_equal(string_agg(kind || ':' || body, '|' order by created_at), 'text:안녕|text:  뭐 해?  |event_card:회의',
                      'messages in order, texts as sent')
from public.messages where conversation_id = t.id('room');
select t.expect_equal(payload, '{"title": "회의", "start": "2025-03-05T09:00:00", "end": "2025-03-05T10:00:00",
                                 "allDay": false, "color": 4291322426}'::jsonb, 'the card payload')
from public.messages where kind = 'event_card';

-- The other side counts three unread messages until reading.
select t.act_as('b');
select t.expect_equal((unread, last_kind, last_body, last_sender_id, last_deleted, can_send)::text,
                      (3, 'event_card', '회의', t.id('a'), false, true)::text, 'the room list row')
from public.my_conversations();
select public.mark_conversation_read(t.id('room'));
select t.expect_equal(unread, 0, 'read') from public.my_conversations();
select t.expect(last_read_at is not null, 'the read time is kept')
from public.conversation_members where user_id = t.id('b');
select public.send_message(t.id('room'), '응');
select t.act_as('a');
select t.expect_equal(unread, 1, 'one new message for A') from public.my_conversations();

-- Pinning and unpinning.
select t.remember('first', id) from public.messages where body = '안녕';
select public.pin_message(t.id('room'), t.id('first'));
select t.expect_equal(pinned_message_id, t.id('first'), 'pinned') from public.conversations;
select public.unpin_message(t.id('room'));
select t.expect(pinned_message_id is null, 'unpinned') from public.conversations;

-- Only the sender deletes; a deleted message keeps its row without its content and its pin.
select public.pin_message(t.id('room'), t.id('first'));
select t.act_as('b');
select t.expect_error($$select public.delete_message(t.id('first'))$$, 'only the sender');
select t.expect_equal(body, '안녕', 'the message stays') from public.messages where id = t.id('first');
select t.act_as('a');
select public.delete_message(t.id('first'));
select t.expect(deleted_at is not null and body = '' and payload is null, 'deleted without its content')
from public.messages where id = t.id('first');
select t.expect(pinned_message_id is null, 'a deleted message is no longer pinned') from public.conversations;
select t.expect_error($$select public.pin_message(t.id('room'), t.id('first'))$$, 'message not found');

-- Ending the friendship or a block stops sending; the room stays listed.
select t.act_as('b');
delete from public.friendships;
select t.expect_equal(can_send, false, 'no longer friends') from public.my_conversations();
select t.expect_error($$select public.send_message(t.id('room'), 'hi')$$, 'not friends');
select t.expect_error($$select public.send_plan(t.id('room'), '{"title": "x", "start": "2025-03-05T09:00:00", "end": "2025-03-05T10:00:00"}')$$,
                      'not friends');
select t.expect_error($$select public.get_or_create_dm(t.id('a'))$$, 'not friends');
select t.befriend('a', 'b');
select public.send_message(t.id('room'), '다시');
select t.act_as('a');
select public.block_user(t.id('b'));
select t.befriend('a', 'b');
select t.act_as('b');
select t.expect_error($$select public.send_message(t.id('room'), 'hi')$$, 'blocked');
select t.expect_error($$select public.send_event_card(t.id('room'),
  '{"title": "x", "start": "2025-03-05T09:00:00", "end": "2025-03-05T10:00:00", "allDay": true, "color": null}')$$, 'blocked');
select t.expect_error($$select public.get_or_create_dm(t.id('a'))$$, 'blocked');
select t.expect_equal(can_send, false, 'blocked rooms cannot be written to') from public.my_conversations();
select t.act_as('a');
select t.expect_error($$select public.send_message(t.id('room'), 'hi')$$, 'blocked');
select t.expect_equal(unread, 0, 'messages of a blocked user do not count as unread') from public.my_conversations();

rollback;
