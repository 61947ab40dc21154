-- The photo limits as the backend holds them: four photos added to one entry by an attach,
-- 1500 photos in one account by any insert.
begin;

select t.sign_up('a');
select t.sign_up('b');

-- One photo row of an attach, as the app sends it.
create function pg_temp.photo(p_id text, p_event text) returns jsonb
language sql immutable
as $$
  select jsonb_build_object('id', p_id, 'day', '2025-03-05', 'file_name', p_id || '.jpg', 'event_id', p_event,
                            'visibility', 'private', 'created_at', '2025-03-05T09:00:00.000001Z')
$$;

select t.act_as('a');
select public.add_day_photos(jsonb_build_array(pg_temp.photo('p1', 'walk'), pg_temp.photo('p2', 'walk'),
                                               pg_temp.photo('p3', 'walk'), pg_temp.photo('loose', null)));
select t.expect_equal(t.count($$select * from public.day_photos where event_id = 'walk'$$), 3::bigint,
                      'three photos on the entry');
select t.expect_equal((select user_id from public.day_photos where id = 'p1'), t.id('a'), 'written as the caller');

-- Two more would make five: the whole attach is refused.
select t.expect_error($$select public.add_day_photos(jsonb_build_array(pg_temp.photo('p4', 'walk'),
                                                                       pg_temp.photo('p5', 'walk')))$$,
                      'photo limit per event');
select t.expect_equal(t.count($$select * from public.day_photos where id in ('p4', 'p5')$$), 0::bigint,
                      'none of the refused attach is stored');
-- One more makes four; a photo replacing one of the same id is no new photo.
select public.add_day_photos(jsonb_build_array(pg_temp.photo('p1', 'walk'), pg_temp.photo('p4', 'walk')));
select t.expect_equal(t.count($$select * from public.day_photos where event_id = 'walk'$$), 4::bigint,
                      'four photos on the entry');
-- Linking a stored photo and the importer's plain upserts count nothing for the entry.
update public.day_photos set event_id = 'walk' where id = 'loose';
insert into public.day_photos (user_id, id, day, file_name, event_id)
values (t.id('a'), 'imported', '2025-03-05', 'imported.jpg', 'walk');
select t.expect_equal(t.count($$select * from public.day_photos where event_id = 'walk'$$), 6::bigint,
                      'linked and imported past four');

-- Another user's entry of the same id is theirs alone.
select t.act_as('b');
select public.add_day_photos(jsonb_build_array(pg_temp.photo('q1', 'walk'), pg_temp.photo('q2', 'walk'),
                                               pg_temp.photo('q3', 'walk'), pg_temp.photo('q4', 'walk')));
select t.expect_equal(t.count('select * from public.day_photos'), 4::bigint, 'b has four photos on their entry');

-- The account limit: 1500 photos, whichever way they come.
select t.act_as_owner();
insert into public.day_photos (user_id, id, day, file_name)
select t.id('b'), 'bulk-' || n, '2025-03-06', 'bulk-' || n || '.jpg' from generate_series(1, 1495) n;
select t.act_as('b');
select t.expect_error($$select public.add_day_photos(jsonb_build_array(pg_temp.photo('q5', null),
                                                                       pg_temp.photo('q6', null)))$$,
                      'photo limit per account');
select t.expect_error($$insert into public.day_photos (user_id, id, day, file_name)
                        values ((select auth.uid()), 'q7', '2025-03-06', 'q7.jpg'),
                               ((select auth.uid()), 'q8', '2025-03-06', 'q8.jpg')$$,
                      'photo limit per account');
select public.add_day_photos(jsonb_build_array(pg_temp.photo('q5', null)));
select t.expect_equal(t.count('select * from public.day_photos'), 1500::bigint, 'exactly 1500 photos');
-- A full account still replaces its own photos.
insert into public.day_photos (user_id, id, day, file_name) values ((select auth.uid()), 'q5', '2025-03-07', 'q5.jpg')
on conflict (user_id, id) do update set day = excluded.day;
select t.expect_equal(t.count($$select * from public.day_photos where id = 'q5' and day = '2025-03-07'$$), 1::bigint,
                      'a full account replaced a photo');

-- Signed out, nothing goes in.
select t.act_as_anon();
select t.expect_error($$select public.add_day_photos('[]'::jsonb)$$, 'permission denied');

rollback;
