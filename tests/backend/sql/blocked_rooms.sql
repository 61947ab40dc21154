-- A block holds in a one-to-one room everywhere: after A blocks C, every action there is refused
-- to both of them, and nothing of it is stored; reading, deleting one's own message and reporting
-- stay.
begin;

select t.sign_up('a');
select t.sign_up('c');
select t.befriend('a', 'c');

select t.act_as('a');
select t.remember('room', public.get_or_create_dm(t.id('c')));
select public.send_message(t.id('room'), 'A의 말');
select public.send_poll(t.id('room'), '{"question": "언제?", "options": ["월", "화"], "multi": false, "anonymous": false}');
select public.send_plan(t.id('room'), '{"title": "A의 약속", "start": "2030-03-05T18:00:00", "end": "2030-03-05T20:00:00"}');
select t.act_as('c');
select public.send_message(t.id('room'), 'C의 말');
select public.send_plan(t.id('room'), '{"title": "C의 약속", "start": "2030-03-06T18:00:00", "end": "2030-03-06T20:00:00"}');
select t.act_as_owner();
select t.remember('a-text', id) from public.messages where body = 'A의 말';
select t.remember('c-text', id) from public.messages where body = 'C의 말';
select t.remember('a-poll', id) from public.messages where kind = 'poll';
select t.remember('a-plan', id) from public.messages where body = 'A의 약속';
select t.remember('c-plan', id) from public.messages where body = 'C의 약속';

select t.act_as('c');
select t.expect_equal(unread, 3, 'C has three unread messages of A') from public.my_conversations();
select t.act_as('a');
select public.block_user(t.id('c'));
-- Friends again, as a friendship from before a block would not stop the block.
select t.befriend('a', 'c');

create temporary table blocked_calls (actor text, statement text) on commit drop;
grant select on blocked_calls to public;
insert into blocked_calls values
  ('c', $$select public.react_message(t.id('a-text'), 'heart')$$),
  ('a', $$select public.react_message(t.id('c-text'), 'heart')$$),
  ('c', $$select public.pin_message(t.id('room'), t.id('a-text'))$$),
  ('a', $$select public.pin_message(t.id('room'), t.id('c-text'))$$),
  ('c', $$select public.unpin_message(t.id('room'))$$),
  ('a', $$select public.unpin_message(t.id('room'))$$),
  ('c', $$select public.vote_poll(t.id('a-poll'), array['o1'])$$),
  ('a', $$select public.vote_poll(t.id('a-poll'), array['o2'])$$),
  ('a', $$select public.close_poll(t.id('a-poll'))$$),
  ('c', $$select public.accept_plan(t.id('a-plan'))$$),
  ('a', $$select public.accept_plan(t.id('c-plan'))$$),
  ('c', $$select public.send_message(t.id('room'), 'hi')$$),
  ('a', $$select public.send_message(t.id('room'), 'hi')$$),
  ('c', $$select public.send_event_card(t.id('room'), '{"title": "x", "start": "2030-03-05T09:00:00", "end": "2030-03-05T10:00:00", "allDay": false, "color": null}')$$),
  ('c', $$select public.send_plan(t.id('room'), '{"title": "x", "start": "2030-03-05T09:00:00", "end": "2030-03-05T10:00:00"}')$$),
  ('c', $$select public.send_poll(t.id('room'), '{"question": "x", "options": ["a", "b"], "multi": false, "anonymous": false}')$$);

do $$
declare
  call record;
begin
  for call in select * from blocked_calls loop
    perform t.act_as(call.actor);
    perform t.expect_error(call.statement, 'blocked');
  end loop;
end
$$;

-- Nothing of it was stored.
select t.act_as_owner();
select t.expect_equal((select count(*) from public.message_reactions), 0::bigint, 'no reaction'),
       t.expect_equal((select count(*) from public.poll_votes), 0::bigint, 'no vote'),
       t.expect_equal((select count(*) from public.messages where conversation_id = t.id('room')), 5::bigint, 'no new message'),
       t.expect_equal((select count(*) from public.events), 0::bigint, 'no calendar entry'),
       t.expect_equal((select count(*) from public.conversation_members where last_read_at is not null), 0::bigint, 'no read mark'),
       t.expect((select pinned_message_id is null from public.conversations where id = t.id('room')), 'no notice'),
       t.expect_equal((select payload -> 'closed' from public.messages where id = t.id('a-poll')), 'false'::jsonb, 'the poll is open'),
       t.expect_equal((select jsonb_array_length(payload -> 'accepted') from public.messages where kind = 'plan' limit 1), 0,
                      'nobody accepted');

-- Reading is not posting: the one blocked still counts what they have not read, which tells them
-- nothing of the block, and either side marks the room read.
select t.act_as('c');
select t.expect_equal(unread, 3, 'C still counts A''s three messages') from public.my_conversations();
select public.mark_conversation_read(t.id('room'));
select t.expect_equal(unread, 0, 'nothing unread for C once read') from public.my_conversations();
select t.act_as('a');
select t.expect_equal(unread, 0, 'A counts nothing of the one they blocked') from public.my_conversations();
select public.mark_conversation_read(t.id('room'));
select t.act_as_owner();
select t.expect_equal(count(*), 2::bigint, 'both read marks') from public.conversation_members where last_read_at is not null;

-- Taking one's own words back and reporting still work.
select t.act_as('c');
select public.report_message(t.id('a-text'), 'abuse', '', false);
select public.delete_message(t.id('c-text'));
select t.act_as('a');
select public.delete_message(t.id('a-text'));

-- Once the block is lifted, the same actions go through.
select public.unblock_user(t.id('c'));
select t.act_as('c');
select public.react_message(t.id('a-plan'), 'heart');
select public.pin_message(t.id('room'), t.id('a-plan'));
select t.act_as_owner();
select t.expect_equal((select count(*) from public.message_reactions), 1::bigint, 'a heart after unblocking'),
       t.expect_equal((select pinned_message_id from public.conversations where id = t.id('room')), t.id('a-plan'),
                      'a notice after unblocking');

rollback;
