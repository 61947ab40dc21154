-- A one-to-one room of two people who are no longer friends takes no more writing, from either:
-- besides sending, neither may accept a plan, react, pin or unpin there, and nothing of it is
-- stored. Reading the room, marking it read and deleting one's own message stay.
begin;

select t.sign_up('a');
select t.sign_up('b');
select t.befriend('a', 'b');

select t.act_as('a');
select t.remember('room', public.get_or_create_dm(t.id('b')));
select public.send_message(t.id('room'), 'A의 말');
select public.send_plan(t.id('room'), '{"title": "A의 약속", "start": "2030-03-05T18:00:00", "end": "2030-03-05T20:00:00"}');
select t.act_as('b');
select public.send_plan(t.id('room'), '{"title": "B의 약속", "start": "2030-03-06T18:00:00", "end": "2030-03-06T20:00:00"}');
select t.act_as_owner();
select t.remember('a-text', id) from public.messages where body = 'A의 말';
select t.remember('a-plan', id) from public.messages where body = 'A의 약속';
select t.remember('b-plan', id) from public.messages where body = 'B의 약속';

select t.act_as('b');
delete from public.friendships;

create temporary table unfriended_calls (actor text, statement text) on commit drop;
grant select on unfriended_calls to public;
insert into unfriended_calls values
  ('b', $$select public.accept_plan(t.id('a-plan'))$$),
  ('a', $$select public.accept_plan(t.id('b-plan'))$$),
  ('b', $$select public.react_message(t.id('a-text'), 'heart')$$),
  ('a', $$select public.react_message(t.id('b-plan'), 'like')$$),
  ('b', $$select public.pin_message(t.id('room'), t.id('a-text'))$$),
  ('a', $$select public.pin_message(t.id('room'), t.id('b-plan'))$$),
  ('b', $$select public.unpin_message(t.id('room'))$$),
  ('a', $$select public.unpin_message(t.id('room'))$$),
  ('b', $$select public.send_message(t.id('room'), 'hi')$$);

do $$
declare
  call record;
begin
  for call in select * from unfriended_calls loop
    perform t.act_as(call.actor);
    perform t.expect_error(call.statement, 'not friends');
  end loop;
end
$$;

select t.act_as_owner();
select t.expect_equal((select count(*) from public.message_reactions), 0::bigint, 'no reaction'),
       t.expect_equal((select count(*) from public.events), 0::bigint, 'no calendar entry'),
       t.expect_equal((select count(*) from public.messages where payload -> 'accepted' <> '[]'::jsonb), 0::bigint,
                      'nobody accepted'),
       t.expect((select pinned_message_id is null from public.conversations where id = t.id('room')), 'no notice');

-- Reading on and taking one's own words back still work.
select t.act_as('b');
select public.mark_conversation_read(t.id('room'));
select t.act_as('a');
select public.delete_message(t.id('a-text'));
select t.act_as_owner();
select t.expect((select last_read_at is not null from public.conversation_members where user_id = t.id('b')), 'B read the room');

-- Friends again, the same actions go through.
select t.befriend('a', 'b');
select t.act_as('b');
select public.accept_plan(t.id('a-plan'));
select public.react_message(t.id('a-plan'), 'heart');
select public.pin_message(t.id('room'), t.id('a-plan'));
select t.act_as_owner();
select t.expect_equal((select count(*) from public.events), 2::bigint, 'the plan in both calendars'),
       t.expect_equal((select count(*) from public.message_reactions), 1::bigint, 'a heart'),
       t.expect_equal((select pinned_message_id from public.conversations where id = t.id('room')), t.id('a-plan'),
                      'a notice');

rollback;
