-- A plan's times are wall-clock times as the client writes them, within the calendar's years
-- 2000 to 2100, the end after the start; anything else is refused before it is stored. Event
-- cards read their times as strictly.
begin;

select t.sign_up('a');
select t.sign_up('b');
select t.befriend('a', 'b');
select t.act_as('a');
select t.remember('room', public.get_or_create_dm(t.id('b')));

create temporary table bad_times (label text, starts text, ends text, message text) on commit drop;
grant select on bad_times to public;
insert into bad_times values
  ('the hour 24', '2030-03-05T24:00:00', '2030-03-06T02:00:00', 'start must be a wall-clock time'),
  ('the 60th second', '2030-03-05T18:00:00', '2030-03-05T19:00:60', 'end must be a wall-clock time'),
  ('the 60th minute', '2030-03-05T18:60:00', '2030-03-05T20:00:00', 'start must be a wall-clock time'),
  ('no such day', '2030-02-30T18:00:00', '2030-03-01T19:00:00', 'start must be a wall-clock time'),
  ('digits of another script', '２０３０-03-05T18:00:00', '2030-03-05T19:00:00', 'start must be a wall-clock time'),
  ('a zone', '2030-03-05T18:00:00+09:00', '2030-03-05T19:00:00', 'start must be a wall-clock time'),
  ('the end at the start', '2030-03-05T18:00:00', '2030-03-05T18:00:00', 'a plan must end after it starts'),
  ('the end before the start', '2030-03-05T18:00:00', '2030-03-05T17:00:00', 'a plan must end after it starts'),
  ('a start before 2000', '1999-12-31T23:00:00', '2000-01-01T01:00:00', 'a plan must lie in the years 2000 to 2100'),
  ('an end after 2100', '2100-12-31T23:00:00', '2101-01-01T01:00:00', 'a plan must lie in the years 2000 to 2100'),
  ('ten thousand years', '0001-01-01T00:00:00', '9999-12-31T23:59:59', 'a plan must lie in the years 2000 to 2100');

select t.expect_error(format('select public.send_plan(t.id(%L), %L)', 'room',
                             jsonb_build_object('title', label, 'start', starts, 'end', ends)),
                      'invalid payload: ' || message)
from bad_times;
select t.expect_error(format('select public.send_event_card(t.id(%L), %L)', 'room',
                             jsonb_build_object('title', label, 'start', starts, 'end', ends, 'allDay', false, 'color', null)),
                      'invalid payload: ' || split_part(message, ' ', 1) || ' must be a wall-clock time')
from bad_times where message like '% wall-clock time';
select t.act_as_owner();
select t.expect_equal((select count(*) from public.messages), 0::bigint, 'nothing stored');

-- The calendar's first moment, and its last day to the midnight after it, are fine.
select t.act_as('a');
select public.send_plan(t.id('room'), '{"title": "첫날", "start": "2000-01-01T00:00:00", "end": "2000-01-01T02:00:00"}');
select public.send_plan(t.id('room'), '{"title": "끝날", "start": "2100-12-31T00:00:00", "end": "2101-01-01T00:00:00"}');
select t.expect_equal(string_agg(payload ->> 'start' || '/' || (payload ->> 'end'), ' ' order by payload ->> 'start'),
                      '2000-01-01T00:00:00/2000-01-01T02:00:00 2100-12-31T00:00:00/2101-01-01T00:00:00',
                      'the plans at the calendar''s ends')
from public.messages;

-- A plan stored before its times were checked is not put in a calendar.
select t.act_as_owner();
insert into public.messages (conversation_id, sender_id, body, kind, payload)
values (t.id('room'), t.id('a'), '만년', 'plan',
        '{"title": "만년", "start": "0001-01-01T00:00:00", "end": "9999-12-31T23:59:59", "accepted": []}');
select t.remember('old', id) from public.messages where body = '만년';
select t.act_as('b');
select t.expect_error($$select public.accept_plan(t.id('old'))$$, 'a plan must lie in the years 2000 to 2100');
select t.act_as_owner();
select t.expect_equal((select count(*) from public.events), 0::bigint, 'no entry of the old plan');

rollback;
