-- A sending names one plan: another plan under a sending its sender has used is refused, a
-- repeated send keeps the sending its message was first stored with, and whoever accepts a plan
-- has that plan in their calendar.
begin;

select t.sign_up(name) from unnest(array['a', 'b', 'c']) name;
select t.befriend('a', 'b');
select t.befriend('a', 'c');
select t.act_as('a');
select t.remember('dm-b', public.get_or_create_dm(t.id('b')));
select t.remember('dm-c', public.get_or_create_dm(t.id('c')));
select t.remember('group', public.create_group(null, array[t.id('b'), t.id('c')]));
select t.remember('sending', gen_random_uuid());
select public.send_plan(t.id('dm-b'), '{"title": "성탄 모임", "start": "2030-12-25T18:00:00", "end": "2030-12-25T21:00:00"}',
                        null, t.id('sending'));

create temporary table other_plans (label text, payload jsonb) on commit drop;
grant select on other_plans to public;
insert into other_plans values
  ('another plan', '{"title": "새해 여행", "start": "2031-01-01T00:00:00", "end": "2031-01-03T00:00:00"}'),
  ('another title', '{"title": "성탄 파티", "start": "2030-12-25T18:00:00", "end": "2030-12-25T21:00:00"}'),
  ('another start', '{"title": "성탄 모임", "start": "2030-12-25T17:00:00", "end": "2030-12-25T21:00:00"}'),
  ('another end', '{"title": "성탄 모임", "start": "2030-12-25T18:00:00", "end": "2030-12-25T22:00:00"}'),
  ('all day', '{"title": "성탄 모임", "start": "2030-12-25T00:00:00", "end": "2030-12-26T00:00:00"}');
select t.expect_error(format('select public.send_plan(t.id(%L), %L, null, t.id(%L))', 'dm-c', payload, 'sending'),
                      'sending names another plan')
from other_plans;
select t.act_as_owner();
select t.expect_equal(count(*), 0::bigint, 'nothing of the refused plans stored')
from public.messages where conversation_id = t.id('dm-c');

-- The same plan goes anywhere under the sending; a sending id is its sender's, so B's other plan
-- under the same id is B's own.
select t.act_as('a');
select public.send_plan(t.id('group'), '{"title": "성탄 모임", "start": "2030-12-25T18:00:00", "end": "2030-12-25T21:00:00"}',
                        null, t.id('sending'));
select t.act_as('b');
select public.send_plan(t.id('dm-b'), '{"title": "B의 여행", "start": "2031-01-01T00:00:00", "end": "2031-01-03T00:00:00"}',
                        null, t.id('sending'));

-- A different plan put under the sending before this check is a plan of its own: C, who accepts
-- both, holds both, and so does A.
select t.act_as_owner();
insert into public.messages (conversation_id, sender_id, body, kind, payload)
values (t.id('dm-c'), t.id('a'), '새해 여행', 'plan',
        '{"title": "새해 여행", "start": "2031-01-01T00:00:00", "end": "2031-01-03T00:00:00", "accepted": []}');
select t.remember('new-year', id) from public.messages where body = '새해 여행';
insert into private.plan_sendings (message_id, sending_id) values (t.id('new-year'), t.id('sending'));
select t.remember('christmas', id) from public.messages where body = '성탄 모임' and conversation_id = t.id('group');
select t.act_as('c');
select public.accept_plan(t.id('christmas'));
select public.accept_plan(t.id('new-year'));
select t.act_as_owner();
select t.expect_equal(string_agg(u.name || ':' || e.title, ',' order by u.name, e.title),
                      'a:새해 여행,a:성탄 모임,c:새해 여행,c:성탄 모임', 'each accepted plan in the calendars')
from public.events e join t.names u on u.id = e.user_id;

-- A plan first sent without a sending keeps none when its send is repeated with one: its entries
-- share one id whoever accepts it, before or after, and the proposer's stays one.
select t.act_as('a');
select t.remember('picnic', gen_random_uuid());
select public.send_plan(t.id('group'), '{"title": "소풍", "start": "2031-04-01T10:00:00", "end": "2031-04-01T12:00:00"}',
                        t.id('picnic'));
select t.act_as('b');
select public.accept_plan(t.id('picnic'));
select t.act_as('a');
select public.send_plan(t.id('group'), '{"title": "소풍", "start": "2031-04-01T10:00:00", "end": "2031-04-01T12:00:00"}',
                        t.id('picnic'), gen_random_uuid());
select t.act_as('c');
select public.accept_plan(t.id('picnic'));
-- The proposer's own acceptance, as another client may offer it.
select t.act_as('a');
select public.accept_plan(t.id('picnic'));
select t.act_as_owner();
select t.expect_equal(string_agg(u.name, ',' order by u.name), 'a,b,c', 'one picnic in each calendar'),
       t.expect_equal(count(distinct e.id), 1::bigint, 'under one id')
from public.events e join t.names u on u.id = e.user_id where e.title = '소풍';

rollback;
