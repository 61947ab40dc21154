-- Parameters of the wrong type are refused before anything changes. Calls are made the way the
-- REST layer makes them: the JSON body turned into typed arguments by json_to_record.
begin;

select t.sign_up('a');
select t.sign_up('b');
select t.sign_up('c');
select t.befriend('a', 'b');
select t.befriend('a', 'c');
select t.act_as('c');
select public.request_friend(t.code('b'));
select t.act_as('a');
select public.set_my_birthday(5, 5);
select t.remember('room', public.create_group(null, array[t.id('b'), t.id('c')]));
select public.send_poll(t.id('room'), '{"question": "q", "options": ["x", "y"], "multi": false, "anonymous": false}');
select t.remember('poll', id) from public.messages;
select public.vote_poll(t.id('poll'), array['o1']);

create temporary table bad_calls (statement text, message text) on commit drop;
grant select on bad_calls to public;
insert into bad_calls values
  ($$select public.set_my_birthday(x.p_month, x.p_day) from json_to_record('{"p_month": "two", "p_day": 1}') as x(p_month integer, p_day integer)$$,
   'invalid input syntax for type integer'),
  ($$select public.set_my_birthday(x.p_month, x.p_day) from json_to_record('{"p_month": 2.5, "p_day": 1}') as x(p_month integer, p_day integer)$$,
   'invalid input syntax for type integer'),
  ($$select public.get_or_create_dm(x.p_friend) from json_to_record('{"p_friend": "someone"}') as x(p_friend uuid)$$,
   'invalid input syntax for type uuid'),
  ($$select e.* from json_to_record(format('{"p_friend": "%s", "p_from": "2025-13-01", "p_to": "2025-03-31"}', t.id('b'))::json)
       as x(p_friend uuid, p_from date, p_to date), public.friend_events(x.p_friend, x.p_from, x.p_to) e$$,
   'out of range'),
  ($$select public.create_group(x.p_title, x.p_members) from json_to_record('{"p_title": null, "p_members": "b,c"}') as x(p_title text, p_members uuid[])$$,
   'malformed array literal'),
  ($$select public.create_group(x.p_title, x.p_members) from json_to_record('{"p_title": null, "p_members": [1, 2]}') as x(p_title text, p_members uuid[])$$,
   'invalid input syntax for type uuid'),
  ($$select public.vote_poll(x.p_message, x.p_options)
     from json_to_record(format('{"p_message": "%s", "p_options": "o2"}', t.id('poll'))::json) as x(p_message uuid, p_options text[])$$,
   'malformed array literal'),
  ($$select public.send_message(x.p_conv, x.p_body) from json_to_record('{"p_conv": 7, "p_body": "hi"}') as x(p_conv uuid, p_body text)$$,
   'invalid input syntax for type uuid'),
  ($$select public.send_event_card(t.id('room'), '"a card"')$$, 'invalid payload'),
  ($$select public.send_event_card(t.id('room'), '["a card"]')$$, 'invalid payload'),
  ($$select public.send_event_card(t.id('room'), '{"title": "x", "start": "2025-03-05T09:00:00", "end": "2025-03-05T10:00:00", "allDay": false, "color": "red"}')$$,
   'invalid payload'),
  ($$select public.send_event_card(t.id('room'), '{"title": "x", "start": "2025-03-05T09:00:00", "end": "2025-03-05T10:00:00", "allDay": "true", "color": null}')$$,
   'invalid payload'),
  ($$select public.send_event_card(t.id('room'), '{"title": 5, "start": "2025-03-05T09:00:00", "end": "2025-03-05T10:00:00", "allDay": false, "color": null}')$$,
   'invalid payload'),
  ($$select public.send_event_card(t.id('room'), '{"title": "x", "start": "2025-03-05T09:00:00", "end": "2025-03-05T10:00:00", "allDay": false, "color": 1.5}')$$,
   'invalid payload'),
  ($$select public.send_plan(t.id('room'), '{"title": "x", "start": 20250305, "end": "2025-03-05T10:00:00"}')$$, 'invalid payload'),
  ($$select public.send_poll(t.id('room'), '{"question": "q", "options": "x,y", "multi": false, "anonymous": false}')$$, 'invalid payload'),
  ($$select public.react_message(x.p_message, x.p_kind)
     from json_to_record(format('{"p_message": "%s", "p_kind": 1}', t.id('poll'))::json) as x(p_message uuid, p_kind text)$$,
   'invalid reaction'),
  ($$select public.ai_set_consent(x.p_agree) from json_to_record('{"p_agree": "maybe"}') as x(p_agree boolean)$$,
   'invalid input syntax for type boolean'),
  ($$select public.report_user(x.p_user, x.p_reason, x.p_detail, x.p_block)
     from json_to_record(format('{"p_user": "%s", "p_reason": "spam", "p_detail": "", "p_block": "perhaps"}', t.id('b'))::json)
       as x(p_user uuid, p_reason text, p_detail text, p_block boolean)$$,
   'invalid input syntax for type boolean'),
  ($$insert into public.events (id, title, start_at, end_at) values ('e', 'x', '2025-03-05T25:00:00', '2025-03-05T10:00:00')$$,
   'out of range'),
  ($$insert into public.event_themes (id, name, color_value) values ('t', 'x', 'red')$$, 'invalid input syntax for type bigint'),
  ($$insert into public.day_notes (day, text) values ('2025-02-30', 'x')$$, 'out of range');
select t.expect_error(statement, message) from bad_calls;

-- B's answer to C's request, with a bad id or a bad answer.
select t.act_as('b');
select t.expect_error($$select public.respond_friend_request(x.p_id, x.p_accept) from json_to_record('{"p_id": "x", "p_accept": true}') as x(p_id uuid, p_accept boolean)$$,
                      'invalid input syntax for type uuid');
select t.expect_error($$select public.respond_friend_request(x.p_id, x.p_accept)
  from json_to_record(format('{"p_id": "%s", "p_accept": "yes please"}', (select id from public.my_friendships() where direction = 'incoming'))::json)
    as x(p_id uuid, p_accept boolean)$$, 'invalid input syntax for type boolean');

-- Nothing changed.
select t.act_as_owner();
select t.expect_equal((birth_month, birth_day)::text, '(5,5)', 'the birthday stands') from public.profiles where id = t.id('a');
select t.expect_equal(count(*), 1::bigint, 'one group only') from public.conversations;
select t.expect_equal(count(*), 1::bigint, 'one message only') from public.messages;
select t.expect_equal(string_agg(option_id, ','), 'o1', 'the vote stands') from public.poll_votes;
select t.expect_equal((payload ->> 'rev')::integer, 1, 'the poll''s revision stands') from public.messages;
select t.expect_equal(count(*), 0::bigint, 'no reaction') from public.message_reactions;
select t.expect_equal(count(*), 0::bigint, 'no consent') from public.ai_consents;
select t.expect_equal(count(*), 0::bigint, 'no report, no block') from public.reports, public.blocks;
select t.expect_equal(count(*), 1::bigint, 'the request still waits') from public.friendships where status = 'pending';
select t.expect_equal(count(*), 0::bigint, 'no calendar rows') from public.events, public.event_themes, public.day_notes;

rollback;
