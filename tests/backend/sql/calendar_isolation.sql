-- Each user reaches only their own rows of the four calendar tables.
begin;

select t.sign_up('a');
select t.sign_up('b');

select t.act_as('a');
insert into public.events (user_id, id, title, start_at, end_at, visibility)
values (t.id('a'), 'e1', 'A의 일정', '2025-03-05T09:00:00', '2025-03-05T10:00:00', 'everyone');
insert into public.event_themes (user_id, id, name, color_value, sort_order)
values (t.id('a'), 'theme-daily', '일상', 4291322426, 0);
insert into public.day_photos (user_id, id, day, file_name, created_at)
values (t.id('a'), 'p1', '2025-03-05', 'x.jpg', '2025-03-05T00:00:00.123456Z');
insert into public.day_notes (user_id, day, text) values (t.id('a'), '2025-03-05', '메모');

-- Upserts merge on the composite key.
insert into public.event_themes (user_id, id, name, color_value) values (t.id('a'), 'theme-daily', '새 이름', 1)
on conflict (user_id, id) do update set name = excluded.name, color_value = excluded.color_value;
select t.expect_equal(name, '새 이름', 'upsert replaced the row') from public.event_themes where id = 'theme-daily';

-- The same text ids live side by side for another user.
select t.act_as('b');
insert into public.event_themes (user_id, id, name, color_value) values (t.id('b'), 'theme-daily', '일상', 1);
insert into public.events (user_id, id, title, start_at, end_at) values (t.id('b'), 'e1', 'B', '2025-03-05T09:00', '2025-03-05T10:00');

create temporary table calendar_tables (name text) on commit drop;
grant select on calendar_tables to public;
insert into calendar_tables values ('events'), ('event_themes'), ('day_photos'), ('day_notes');

-- B sees none of A's rows and changes or deletes none of them.
select t.expect_equal(t.count(format('select * from public.%I where user_id = %L', name, t.id('a'))), 0::bigint,
                      'B reads no row of A in ' || name)
from calendar_tables;
select t.expect_equal(t.affected(format('update public.%I set user_id = user_id where user_id = %L', name, t.id('a'))),
                      0::bigint, 'B updates no row of A in ' || name)
from calendar_tables;
select t.expect_equal(t.affected(format('delete from public.%I where user_id = %L', name, t.id('a'))),
                      0::bigint, 'B deletes no row of A in ' || name)
from calendar_tables;

-- B cannot write rows under A's id, nor move own rows to A.
select t.expect_error(format($$insert into public.events (user_id, id, title, start_at, end_at)
  values (%L, 'e2', 'x', '2025-03-05T09:00', '2025-03-05T10:00')$$, t.id('a')), 'row-level security');
select t.expect_error(format($$insert into public.event_themes (user_id, id, name, color_value) values (%L, 't', 'x', 1)$$, t.id('a')),
                      'row-level security');
select t.expect_error(format($$insert into public.day_photos (user_id, id, day, file_name) values (%L, 'p2', '2025-03-05', 'y.jpg')$$, t.id('a')),
                      'row-level security');
select t.expect_error(format($$insert into public.day_notes (user_id, day, text) values (%L, '2025-03-06', 'x')$$, t.id('a')),
                      'row-level security');
select t.expect_error(format($$update public.events set user_id = %L where id = 'e1'$$, t.id('a')), 'row-level security');
-- An upsert that collides with A's key cannot take A's row over.
select t.expect_error(format($$insert into public.day_notes (user_id, day, text) values (%L, '2025-03-05', 'x')
  on conflict (user_id, day) do update set text = excluded.text$$, t.id('a')), 'row-level security');

-- Anonymous callers get nothing at all.
select t.act_as_anon();
select t.expect_error(format('select * from public.%I', name), 'permission denied') from calendar_tables;

-- A's rows are untouched.
select t.act_as('a');
select t.expect_equal(t.count('select * from public.events'), 1::bigint, 'A keeps one event'),
       t.expect_equal(t.count('select * from public.event_themes'), 1::bigint, 'A keeps one theme'),
       t.expect_equal(t.count('select * from public.day_photos'), 1::bigint, 'A keeps one photo'),
       t.expect_equal(t.count($$select * from public.day_notes where text = '메모'$$), 1::bigint, 'A keeps the memo');
select t.expect_equal(title, 'A의 일정', 'A''s event is unchanged') from public.events;

-- Columns keep the app's encodings.
select t.expect_equal(to_jsonb(start_at) #>> '{}', '2025-03-05T09:00:00', 'wall-clock text comes back zone-less')
from public.events;
select t.expect_equal(to_jsonb(created_at) #>> '{}', '2025-03-05T00:00:00.123456+00:00', 'photo stamps keep microseconds in UTC')
from public.day_photos;
select t.expect_error($$insert into public.events (id, title, start_at, end_at, visibility)
  values ('e9', 'x', '2025-03-05T09:00', '2025-03-05T10:00', 'friends')$$, 'check constraint');
select t.expect_error($$insert into public.event_themes (id, name, color_value) values ('t9', 'x', 4294967296)$$,
                      'check constraint');
select t.expect_error(format($$insert into public.day_notes (day, text) values ('2025-03-07', %L)$$, repeat('가', 501)),
                      'check constraint');

rollback;
