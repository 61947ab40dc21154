-- Rooms belong to their members: an outsider reads nothing of them and acts in none of them.
begin;

select t.sign_up('a');
select t.sign_up('friend-1');
select t.sign_up('friend-2');
select t.sign_up('b');
select t.befriend('a', 'friend-1');
select t.befriend('a', 'friend-2');
select t.befriend('b', 'friend-1');

select t.act_as('a');
select t.remember('dm', public.get_or_create_dm(t.id('friend-1')));
select t.remember('group', public.create_group('A의 방', array[t.id('friend-1'), t.id('friend-2')]));
select public.send_message(t.id('dm'), '비밀');
select public.send_poll(t.id('group'), '{"question": "언제?", "options": ["월", "화"], "multi": false, "anonymous": false}');
select public.send_plan(t.id('group'), '{"title": "저녁", "start": "2030-03-05T18:00:00", "end": "2030-03-05T20:00:00"}');
select t.remember('text', id) from public.messages where kind = 'text';
select t.remember('poll', id) from public.messages where kind = 'poll';
select t.remember('plan', id) from public.messages where kind = 'plan';
select public.react_message(t.id('text'), 'like');
select public.vote_poll(t.id('poll'), array['o1']);

-- B, a friend of A's friend but not a member, sees nothing of A's rooms.
select t.act_as('b');
select t.expect_equal(t.count('select * from public.conversations'), 0::bigint, 'no rooms'),
       t.expect_equal(t.count('select * from public.conversation_members'), 0::bigint, 'no members'),
       t.expect_equal(t.count('select * from public.messages'), 0::bigint, 'no messages'),
       t.expect_equal(t.count('select * from public.message_reactions'), 0::bigint, 'no reactions'),
       t.expect_equal(t.count('select * from public.poll_votes'), 0::bigint, 'no votes'),
       t.expect_equal(t.count('select * from public.my_conversations()'), 0::bigint, 'no one-to-one rooms listed'),
       t.expect_equal(t.count('select * from public.my_group_conversations()'), 0::bigint, 'no group rooms listed');

-- Every room action refuses an outsider.
create temporary table outsider_calls (statement text, message text) on commit drop;
grant select on outsider_calls to public;
insert into outsider_calls values
  ($$select public.send_message(t.id('dm'), 'hi')$$, 'conversation not found'),
  ($$select public.send_message(t.id('group'), 'hi')$$, 'conversation not found'),
  ($$select public.send_event_card(t.id('group'), '{"title": "x", "start": "2025-03-05T09:00:00", "end": "2025-03-05T10:00:00", "allDay": false, "color": null}')$$, 'conversation not found'),
  ($$select public.send_plan(t.id('group'), '{"title": "x", "start": "2025-03-05T09:00:00", "end": "2025-03-05T10:00:00"}')$$, 'conversation not found'),
  ($$select public.send_poll(t.id('group'), '{"question": "x", "options": ["a", "b"], "multi": false, "anonymous": false}')$$, 'conversation not found'),
  ($$select public.mark_conversation_read(t.id('group'))$$, 'conversation not found'),
  ($$select public.pin_message(t.id('dm'), t.id('text'))$$, 'conversation not found'),
  ($$select public.unpin_message(t.id('dm'))$$, 'conversation not found'),
  ($$select * from public.group_members(t.id('group'))$$, 'conversation not found'),
  ($$select public.rename_group(t.id('group'), 'mine')$$, 'conversation not found'),
  ($$select public.leave_group(t.id('group'))$$, 'conversation not found'),
  ($$select public.add_group_members(t.id('group'), array[t.id('b'), t.id('friend-1')])$$, 'conversation not found'),
  ($$select public.delete_message(t.id('text'))$$, 'message not found'),
  ($$select public.react_message(t.id('text'), 'heart')$$, 'message not found'),
  ($$select public.accept_plan(t.id('plan'))$$, 'message not found'),
  ($$select public.vote_poll(t.id('poll'), array['o2'])$$, 'message not found'),
  ($$select public.close_poll(t.id('poll'))$$, 'message not found'),
  ($$select * from public.poll_results(t.id('poll'))$$, 'message not found'),
  ($$select public.report_message(t.id('text'), 'spam', '', false)$$, 'message not found');
select t.expect_error(statement, message) from outsider_calls;

-- Tables take no direct writes from members either.
select t.act_as('friend-1');
select t.expect_error($$insert into public.conversation_members (conversation_id, user_id) values (t.id('group'), t.id('b'))$$,
                      'permission denied');
select t.expect_error($$insert into public.messages (conversation_id, sender_id, body) values (t.id('group'), t.id('friend-1'), 'x')$$,
                      'permission denied');
select t.expect_error($$update public.messages set body = 'changed'$$, 'permission denied');
select t.expect_error($$delete from public.messages$$, 'permission denied');
select t.expect_error($$update public.conversation_members set last_read_at = now()$$, 'permission denied');
select t.expect_error($$update public.conversations set pinned_message_id = null$$, 'permission denied');
select t.expect_error($$insert into public.message_reactions (message_id, user_id, conversation_id, kind)
                        values (t.id('text'), t.id('friend-1'), t.id('dm'), 'like')$$, 'permission denied');

-- A member cannot delete the author's message nor close the author's poll.
select t.expect_error($$select public.delete_message(t.id('text'))$$, 'only the sender');
select t.expect_error($$select public.close_poll(t.id('poll'))$$, 'only the author');

-- Nothing changed in A's rooms.
select t.act_as_owner();
select t.expect_equal((select count(*) from public.conversation_members where conversation_id = t.id('group')), 3::bigint, 'three members'),
       t.expect_equal((select body from public.messages where id = t.id('text')), '비밀', 'the message is intact'),
       t.expect_equal((select payload -> 'closed' from public.messages where id = t.id('poll')), 'false'::jsonb, 'the poll is open'),
       t.expect_equal((select title from public.conversations where id = t.id('group')), 'A의 방', 'the title is intact'),
       t.expect_equal((select count(*) from public.message_reactions), 1::bigint, 'one reaction'),
       t.expect_equal((select count(*) from public.reports), 0::bigint, 'no report');

rollback;
