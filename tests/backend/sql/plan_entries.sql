-- An accepted plan is an entry in the calendars: the accepter's on each acceptance, the proposer's
-- on the first, each once at the plan's wall-clock times however often the plan is accepted. One
-- sending to several rooms is one entry for the proposer. Nothing is written across a block.
begin;

select t.sign_up('a');
select t.sign_up('b');
select t.sign_up('c');
select t.sign_up('d');
select t.befriend('a', 'b');
select t.befriend('a', 'c');
select t.befriend('a', 'd');

select t.act_as('a');
select t.remember('dm', public.get_or_create_dm(t.id('b')));
select t.remember('group', public.create_group(null, array[t.id('b'), t.id('c'), t.id('d')]));
select public.send_plan(t.id('dm'), '{"title": "저녁", "start": "2030-03-05T18:30:00", "end": "2030-03-05T20:00:00"}');
select public.send_plan(t.id('group'), '{"title": "등산", "start": "2030-03-09T07:00:00", "end": "2030-03-09T15:00:00"}');
select t.act_as_owner();
select t.remember('dinner', id) from public.messages where body = '저녁';
select t.remember('hike', id) from public.messages where body = '등산';

-- Nothing is in a calendar before an acceptance.
select t.expect_equal((select count(*) from public.events), 0::bigint, 'no entries yet');

-- One-to-one: B accepts twice (two devices); both calendars hold the plan once.
select t.act_as('b');
select public.accept_plan(t.id('dinner'));
select public.accept_plan(t.id('dinner'));
select t.act_as_owner();
select t.expect_equal(string_agg((u.name, e.title, e.start_at, e.end_at, e.all_day, e.memo, e.visibility, e.theme_id,
                                  e.done, e.series_id)::text, ' ' order by u.name),
                      '(a,저녁,"2030-03-05 18:30:00","2030-03-05 20:00:00",f,"",everyone,,f,) '
                      '(b,저녁,"2030-03-05 18:30:00","2030-03-05 20:00:00",f,"",everyone,,f,)',
                      'the entries of the plan of two')
from public.events e join t.names u on u.id = e.user_id;
select t.expect_equal(count(distinct id), 1::bigint, 'one id, from the plan''s message') from public.events;

-- Each owner reads their own entry, as the events stream does.
select t.act_as('a');
select t.expect_equal(t.count('select * from public.events'), 1::bigint, 'A reads the entry');

-- A group: the proposer's entry comes with the first acceptance only, and a deleted one stays
-- deleted; every accepter gets theirs.
select t.act_as('c');
select public.accept_plan(t.id('hike'));
select t.act_as('a');
delete from public.events where title = '등산';
select t.act_as('d');
select public.accept_plan(t.id('hike'));
select public.accept_plan(t.id('hike'));
select t.act_as_owner();
select t.expect_equal(string_agg(u.name, ',' order by u.name), 'c,d', 'the group plan''s entries')
from public.events e join t.names u on u.id = e.user_id where e.title = '등산';

-- A proposer who has left the group gets no entry from it.
select t.act_as('a');
select public.send_plan(t.id('group'), '{"title": "소풍", "start": "2030-04-01T10:00:00", "end": "2030-04-01T12:00:00"}');
select t.remember('picnic', id) from public.messages where body = '소풍';
select public.leave_group(t.id('group'));
select t.act_as('b');
select public.accept_plan(t.id('picnic'));
select t.act_as_owner();
select t.expect_equal(string_agg(u.name, ',' order by u.name), 'b', 'the picnic''s entries')
from public.events e join t.names u on u.id = e.user_id where e.title = '소풍';

-- One sending to three one-to-one rooms: one entry for the proposer however many accept, and one
-- they deleted stays deleted; each accepter gets theirs.
select t.act_as('a');
select t.remember('dm-c', public.get_or_create_dm(t.id('c')));
select t.remember('dm-d', public.get_or_create_dm(t.id('d')));
select t.remember('sending', gen_random_uuid());
select public.send_plan(t.id(room), '{"title": "영화", "start": "2030-05-02T19:00:00", "end": "2030-05-02T21:00:00"}',
                        null, t.id('sending'))
from unnest(array['dm', 'dm-c', 'dm-d']) room;
select t.act_as_owner();
select t.remember('movie-' || u.name, m.id)
from public.messages m
join public.conversation_members cm on cm.conversation_id = m.conversation_id
join t.names u on u.id = cm.user_id
where m.body = '영화' and u.name <> 'a';
select t.act_as('b');
select public.accept_plan(t.id('movie-b'));
select t.act_as('c');
select public.accept_plan(t.id('movie-c'));
select t.act_as_owner();
select t.expect_equal(string_agg(u.name, ',' order by u.name), 'a,b,c', 'the sending''s entries')
from public.events e join t.names u on u.id = e.user_id where e.title = '영화';
select t.expect_equal(count(distinct id), 1::bigint, 'one id, from the sending') from public.events where title = '영화';
select t.act_as('a');
delete from public.events where title = '영화';
select t.act_as('d');
select public.accept_plan(t.id('movie-d'));
select t.act_as_owner();
select t.expect_equal(string_agg(u.name, ',' order by u.name), 'b,c,d', 'the sending''s entries after A deleted theirs')
from public.events e join t.names u on u.id = e.user_id where e.title = '영화';

-- Without a sending, as older clients send, each room's plan is an entry of its own.
select t.act_as('a');
select public.send_plan(t.id(room), '{"title": "산책", "start": "2030-05-03T10:00:00", "end": "2030-05-03T11:00:00"}')
from unnest(array['dm', 'dm-c']) room;
select t.act_as('b');
select public.accept_plan(id) from public.messages where body = '산책';
select t.act_as('c');
select public.accept_plan(id) from public.messages where body = '산책';
select t.act_as_owner();
select t.expect_equal(count(*), 2::bigint, 'A''s entries of two plans without a sending')
from public.events where title = '산책' and user_id = t.id('a');

-- A sending id is its sender's: B's plan under A's sending id is B's own, and A accepting it
-- leaves A's sending alone.
select t.act_as('b');
select public.send_plan(t.id('dm'), '{"title": "B의 영화", "start": "2030-05-02T19:00:00", "end": "2030-05-02T21:00:00"}',
                        null, t.id('sending'));
select t.act_as('a');
select public.accept_plan(id) from public.messages where body = 'B의 영화';
select t.act_as_owner();
select t.expect_equal(string_agg(u.name, ',' order by u.name), 'a,b', 'B''s plan is in both calendars')
from public.events e join t.names u on u.id = e.user_id where e.title = 'B의 영화';
select t.expect_equal(count(*), 0::bigint, 'A''s deleted entry of the sending stays deleted')
from public.events where title = '영화' and user_id = t.id('a');

-- A plan from midnight lasting a day or more is an all-day entry from its first day to its last,
-- as its card says "하루 종일"; other plans keep their times.
create temporary table plan_spans (title text, starts text, ends text, entry text) on commit drop;
grant select on plan_spans to public;
insert into plan_spans values
  ('하루', '2030-06-01T00:00:00', '2030-06-02T00:00:00', '(t,"2030-06-01 00:00:00","2030-06-01 00:00:00")'),
  ('이틀', '2030-06-01T00:00:00', '2030-06-03T00:00:00', '(t,"2030-06-01 00:00:00","2030-06-02 00:00:00")'),
  ('서른 시간', '2030-06-01T00:00:00', '2030-06-02T06:00:00', '(t,"2030-06-01 00:00:00","2030-06-02 00:00:00")'),
  ('자정 전까지', '2030-06-01T00:00:00', '2030-06-01T23:59:00', '(f,"2030-06-01 00:00:00","2030-06-01 23:59:00")'),
  ('반 시간 늦게', '2030-06-01T00:30:00', '2030-06-03T00:30:00', '(f,"2030-06-01 00:30:00","2030-06-03 00:30:00")'),
  ('밤샘', '2030-06-01T22:00:00', '2030-06-02T06:00:00', '(f,"2030-06-01 22:00:00","2030-06-02 06:00:00")');
select t.act_as('a');
select public.send_plan(t.id('dm'), jsonb_build_object('title', title, 'start', starts, 'end', ends)) from plan_spans;
select t.act_as('b');
select public.accept_plan(m.id) from public.messages m join plan_spans s on s.title = m.body;
select t.act_as_owner();
select t.expect_equal((e.all_day, e.start_at, e.end_at)::text, s.entry, s.title || ': ' || u.name || '''s entry')
from plan_spans s join public.events e on e.title = s.title join t.names u on u.id = e.user_id;
select t.expect_equal(count(*), 12::bigint, 'both calendars hold each plan')
from plan_spans s join public.events e on e.title = s.title;

-- In a group, a block between the proposer and the accepter, made by either, refuses the
-- acceptance, and nothing is written.
select t.act_as('a');
select t.remember('group-2', public.create_group(null, array[t.id('b'), t.id('c'), t.id('d')]));
select public.send_plan(t.id('group-2'), '{"title": "캠핑", "start": "2030-07-01T10:00:00", "end": "2030-07-02T10:00:00"}');
select t.remember('camp', id) from public.messages where body = '캠핑';
select public.block_user(t.id('c'));
select t.act_as('d');
select public.block_user(t.id('a'));
select t.act_as('c');
select t.expect_error($$select public.accept_plan(t.id('camp'))$$, 'blocked');
select t.act_as('d');
select t.expect_error($$select public.accept_plan(t.id('camp'))$$, 'blocked');
select t.act_as_owner();
select t.expect_equal((select payload -> 'accepted' from public.messages where id = t.id('camp')), '[]'::jsonb,
                      'nobody accepted the camp'),
       t.expect_equal((select count(*) from public.events where title = '캠핑'), 0::bigint, 'no entry of the camp');
-- Someone parted from nobody still accepts.
select t.act_as('b');
select public.accept_plan(t.id('camp'));
select t.act_as_owner();
select t.expect_equal(string_agg(u.name, ',' order by u.name), 'a,b', 'the camp''s entries')
from public.events e join t.names u on u.id = e.user_id where e.title = '캠핑';

rollback;
